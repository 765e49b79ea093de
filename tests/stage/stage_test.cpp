/*
 * Exercises the stage through its public calls, on one small library built in memory. The fixture
 * puts the clip "level" on the root; a test then changes frames, sends pointer events or advances
 * the clock, and what its scripts and timers do is noted in a shared log. Reading the log through
 * heard() also empties it, so each expectation covers only what came after the one before. Time
 * moves only through advance(), which lets the tests name exact moments.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>

namespace stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Every bit is set, so a layer with this set is present in each frame of its clip.
constexpr FrameSet kAlways = ~FrameSet{0};

Symbol box(std::string name, Point at, std::vector<Layer> inside = {}, int frames = 1) {
    // The picture goes in first, so it lies beneath the inner layers. It spans 100 by 100 from the
    // symbol's own origin: the prop at 200,200 covers 200 to 300 both ways, and the lid at 50,50
    // inside it covers 250 to 350.
    inside.insert(inside.begin(), {kAlways, Picture{1, {0, 0, 100, 100}}});
    return {.name = std::move(name), .frames = frames, .poses = {{at.x, at.y}}, .layers = std::move(inside)};
}

/// Two views, each with a prop of the same name, under a bar that lasts and has a window.
Library library() {
    // The lid exists in frames 2 and 3 of four, so a test must move the prop off frame 1 before it
    // can find one.
    const Symbol prop = box("prop", {200, 200}, {{frameBit(2) | frameBit(3), box("lid", {50, 50})}}, 4);
    Symbol bar = box("bar", {1000, 0}, {{kAlways, box("icon", {0, 50})}});
    // The icon covers y from 50 to 150, but this window ends at 100 and cuts off its lower half.
    bar.window = {0, 0, 100, 100};
    // Covers the whole screen from the topmost layer, so it has to start hidden or no tap would
    // get past it.
    Symbol blocker{.name = "blocker", .taps = {{kScreen}}, .solid = true, .hidden = true};
    // The props sit in two layers of one frame each, so a change of label discards one and makes
    // another. The bar's single layer runs through both frames and keeps its clip.
    return {
        {"level",
         Symbol{.name = "level",
                .frames = 2,
                .labels = {"hall", "crypt"},
                .layers = {{frameBit(1), prop}, {frameBit(2), prop}, {kAlways, bar}, {kAlways, blocker}}}}};
}

class StageTest : public testing::Test {
protected:
    Step note(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }
    std::vector<std::string> heard() { return std::exchange(log, {}); }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }
    // Looked up at each call, because the prop is replaced when the level changes frame and a
    // stored reference would be left behind.
    Clip& prop() { return level.child("prop"); }

    // Each of these three is built from the one above it, and members are initialised in order of
    // declaration, so the order must stay.
    Library content = library();
    Stage stage{content};
    Clip& level = stage.root().add("level", [](Clip&) {});
    std::vector<std::string> log;
};

// The new prop runs its script first (prop1), then the level's script notes "crypt" and sends the
// prop to frame 2. There the lid is born and runs (lid1) before the prop's own script (prop2). The
// second gotoLabel asks for the frame already on show and adds nothing.
TEST_F(StageTest, NewChildrenRunTheirScriptsBeforeTheFrameAndTheSameFrameRunsNothing) {
    level.onBirth([&](Clip& born) {
        born.onFrame([&](int frame) { log.push_back(born.name() + std::to_string(frame)); });
    });
    level.onFrame([&](int) {
        log.emplace_back(level.label());
        prop().gotoFrame(2);
    });
    level.gotoLabel("crypt");
    level.gotoLabel("crypt");
    EXPECT_THAT(heard(), ElementsAre("prop1", "crypt", "lid1", "prop2"));
}

TEST_F(StageTest, AChildLastsForItsSpanAndAViewIsMadeAfresh) {
    prop().gotoFrame(2);
    const Handle lid(level.child("lid"));
    const Handle bar(level.child("bar"));
    prop().gotoFrame(3);
    // Frame 3 is still within the lid's span, so it is the same clip and not a new one.
    EXPECT_EQ(lid.get(), level.find("prop.lid"));

    level.gotoLabel("crypt");
    EXPECT_EQ(lid.get(), nullptr);
    EXPECT_EQ(prop().frame(), 1);
    EXPECT_EQ(bar.get(), level.find("bar"));
}

// The prop notes "early" at 100 ms and "tick" at 150 ms. Discarding it at 200 ms drops the later
// timers, the slide and the listener, while the level's own timer still runs at 300 ms. The empty
// idleFor() shows that nothing is left waiting.
TEST_F(StageTest, WhatAClipStartedOutlastsItsFramesAndEndsWithIt) {
    prop().after(100ms, note("early"));
    prop().after(300ms, note("late"));
    prop().every(150ms, note("tick"));
    prop().slideTo({0, 0}, 400ms, note("arrived"));
    prop().listen(Event::Move, note("move"));
    level.after(300ms, note("level's"));
    prop().gotoFrame(2);
    stage.advance(200ms);
    level.gotoLabel("crypt");
    stage.move({5, 5});
    stage.advance(1s);
    EXPECT_THAT(heard(), ElementsAre("early", "tick", "level's"));
    EXPECT_EQ(stage.idleFor(), std::nullopt);
}

// Going to "crypt" makes a new prop, whose script sends the level straight back to "hall". The
// level's script for "crypt" is therefore passed over, and "hall" is noted once.
TEST_F(StageTest, AHandlerMayDiscardItsOwnClipAndAScriptMayLeaveItsFrame) {
    Clip& doomed = prop();
    level.onBirth([&](Clip& born) {
        born.onFrame([&](int) {
            if (level.label() == "crypt") level.gotoLabel("hall");
        });
    });
    level.onFrame([&](int) { log.emplace_back(level.label()); });
    doomed.on(Gesture::Press, [&] {
        level.gotoLabel("crypt");
        // The clip has been discarded by now, while its handler still runs. Both calls must do no
        // harm, and "ghost" must not be heard.
        doomed.gotoFrame(2);
        doomed.after(0ms, note("ghost"));
    });
    tap({250, 250});
    stage.advance(1s);
    EXPECT_THAT(heard(), ElementsAre("hall"));
}

TEST_F(StageTest, ANewTweenReplacesTheOldWithItsCompletion) {
    prop().slideTo({900, 200}, 1s, note("first"));
    stage.advance(500ms);
    const double midway = prop().pose().x;
    EXPECT_GT(midway, 200);
    EXPECT_LT(midway, 900);
    prop().slideTo({-24.9, 200}, 1s, note("second"));
    // The new slide starts from where the old one had got to, without a jump.
    EXPECT_EQ(prop().pose().x, midway);
    stage.advance(1s);
    // Compared exactly: a slide has to end on the very number it was given.
    EXPECT_EQ(prop().pose().x, -24.9);
    EXPECT_THAT(heard(), ElementsAre("second"));
}

// A beat takes 500 ms up and 500 ms down, then rests for 200 ms. At 1100 ms the scale is back at 1
// with 100 ms of rest to go; 600 ms later the second beat is at its peak.
TEST_F(StageTest, APulseRestsBetweenBeatsAndRotationStaysWithinAHalfTurn) {
    prop().pulse(1.2, 500ms, 200ms);
    stage.advance(1100ms);
    EXPECT_EQ(prop().pose().scaleX, 1);
    EXPECT_EQ(stage.idleFor(), 100ms);
    stage.advance(600ms);
    EXPECT_EQ(prop().pose().scaleY, 1.2);

    // Kept angles lie above -180 and up to 180, so -180 itself becomes 180.
    for (const auto& [given, kept] : {std::pair{180, 180}, {270, -90}, {-180, 180}, {360, 0}}) {
        prop().set(&Pose::rotation, given);
        EXPECT_EQ(prop().pose().rotation, kept);
    }
}

TEST_F(StageTest, PlayingRunsAtThirtyFramesASecondUntilAScriptStopsIt) {
    int frames = 0;
    level.listen(Event::Frame, [&] { ++frames; });
    prop().onFrame([&](int frame) {
        log.push_back(std::to_string(frame));
        if (frame == 2) prop().stop();
    });
    prop().playFrom(3);
    // Frame 3 runs at once, 4 after 33 ms and 1 after 67 ms, since play wraps round after the last
    // frame. Frame 2 is due at 100 ms, just beyond this wait.
    stage.advance(99ms);
    EXPECT_THAT(heard(), ElementsAre("3", "4", "1"));
    stage.advance(901ms);
    EXPECT_THAT(heard(), ElementsAre("2"));
    EXPECT_EQ(frames, 30);
}

TEST_F(StageTest, ATapGoesToTheTopmostTakerAndUpThroughItsParents) {
    prop().gotoFrame(2);
    prop().on(Gesture::Click, note("prop"));
    prop().on(Gesture::Click, note("prop"));
    // The point lies on both the prop and the lid above it.
    tap({260, 260});
    EXPECT_THAT(heard(), ElementsAre("prop")) << "decoration takes no taps, and wiring twice is wiring once";

    level.child("lid").makeButton(Gesture::Press, note("lid"));
    tap({260, 260});
    EXPECT_THAT(heard(), ElementsAre("lid", "prop"));
    EXPECT_TRUE(stage.showsHandCursor());

    stage.press({210, 210});
    stage.release({600, 600});
    EXPECT_THAT(heard(), IsEmpty()) << "a release elsewhere is no click";
}

TEST_F(StageTest, NothingHiddenInertBlockedOrOutsideItsWindowTakesATap) {
    Clip& icon = level.child("icon");
    icon.on(Gesture::Press, note("icon"));
    // On the icon, but below the bar's window.
    tap({1050, 120});
    // Each step is run twice, to switch one obstacle on for a tap and off again. The last tap
    // proves that all were undone.
    for (const Step& toggle :
         std::vector<Step>{[&] { icon.setVisible(!icon.visible()); },
                           [&, inert = false]() mutable { level.child("bar").setInert(inert = !inert); },
                           [&] { level.child("blocker").setVisible(!level.child("blocker").visible()); }}) {
        toggle();
        tap({1050, 80});
        toggle();
    }
    EXPECT_THAT(heard(), IsEmpty());
    tap({1050, 80});
    EXPECT_THAT(heard(), ElementsAre("icon"));
}

TEST_F(StageTest, DraggingAndOverlapWorkThroughTransforms) {
    prop().gotoFrame(2);
    prop().setScale(2);
    prop().set(&Pose::rotation, 90);
    Clip& lid = level.child("lid");
    EXPECT_FALSE(lid.overlaps(level.child("bar")));

    stage.press({200, 200});
    lid.startDrag();
    stage.move({1050, 20});
    lid.stopDrag();
    stage.move({0, 0});
    // The lid's origin follows the pointer, which is 850,-180 from the prop's origin. Undoing the
    // quarter turn and the scale of 2 gives -90,-425.
    EXPECT_NEAR(lid.pose().x, -90, 1e-9);
    EXPECT_NEAR(lid.pose().y, -425, 1e-9);
    EXPECT_TRUE(lid.overlaps(level.child("bar")));
}

TEST_F(StageTest, WhatTheContentLacksFailsWithItsPath) {
    EXPECT_THAT([&] { prop().child("lid"); },
                testing::ThrowsMessage<Missing>(testing::HasSubstr("no lid in \"level.prop\"")));
    EXPECT_THROW(prop().gotoFrame(5), Missing);
    EXPECT_THROW(level.gotoLabel("attic"), Missing);
    EXPECT_THROW(level.add("level7", [](Clip&) {}), Missing);
}

}  // namespace
}  // namespace stage
