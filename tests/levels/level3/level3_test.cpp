/*
 * Checks level 3 by playing its route and stepping off it at chosen points. The route runs through
 * the shared Playthrough suite, and the fixture's tests use arriveFor to stand just before a step
 * and then try wrong orders, early exits and exact delays. The puzzle of the light is also tested
 * by itself, without a game around it. Timed checks rely on input that lets no time pass, followed
 * by waits that stop 1 ms short of the change.
 */
#include <algorithm>

#include "levels/level3/light_path.h"
#include "levels/level3/progress.h"
#include "levels/level3/route.h"
#include "levels/playthrough.h"
#include "puzzles/dials.h"

namespace level3 {
namespace {

using namespace std::chrono_literals;
using Numbers = std::vector<int>;

// Runs the tests of the Playthrough suite with this level's route as their one parameter; "Level3"
// becomes the prefix of their names.
INSTANTIATE_TEST_SUITE_P(Level3, Playthrough, testing::Values(route()));

class Level3 : public testing::Test {
protected:
    /// Plays the route up to a step, and walks to where that step is done.
    void arriveFor(const std::string& name) {
        // The route is kept in a local because std::ranges::find on a temporary gives no usable
        // iterator. The name must be that of a step, since the result is dereferenced unchecked.
        const support::Route whole = route();
        play.playUntil(whole, name);
        play.goHome(whole);
        // A step's presses start from home, so they come after goHome.
        play.press(std::ranges::find(whole.steps, name, &support::Step::name)->via);
        play.requests();
    }

    /// Uses an item and lets no time pass.
    void apply(Item item, const std::string& target) {
        play.select(item);
        play.tap(target);
    }

    /// Expects a prop to show each frame in turn for just so long.
    void expectFrames(const std::string& prop, const Numbers& frames, stage::Milliseconds each) {
        // Each frame is looked at in its last millisecond: four frames of 500 ms are checked at
        // 499, 999, 1499 and 1999. The clock ends at 2000, just as the last one is due to change.
        for (const int frame : frames) {
            play.wait(each - 1ms);
            EXPECT_EQ(play.frame(prop), frame) << prop;
            play.wait(1ms);
        }
    }

    bool holds(Item item) const { return play.level().bar().holds(item); }

    support::Play play{3};
};

TEST_F(Level3, TheRouteAsksForAdvertsAtItsMilestonesAndSpendsEveryItem) {
    std::vector<std::string> milestones;
    const support::Route whole = route();
    for (const support::Step& step : whole.steps) {
        // By the last step the ankh must be the only item left, which shows that the others were
        // spent.
        if (step.name == "set the ankh") {
            EXPECT_EQ(play.bar(), Numbers{15});
        }
        play.perform(whole, step);
        // Adds the step's name once for each advert it asked for: none adds nothing, and two would
        // list the step twice and fail the comparison below.
        milestones.insert(milestones.end(), static_cast<std::size_t>(play.adverts()), step.name);
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"open the altar", "set the amulet", "open the chest",
                                                    "open the red cupboard", "set the sun stone",
                                                    "walk the light", "open the white cupboard",
                                                    "set the scarab", "set the right eye", "set the egg"}));
}

TEST_F(Level3, TheHallsShowWhatWasDoneCloseUpAndOfferNoneOfIt) {
    arriveFor("take the moon");
    play.press({"backbtn"});
    // The first pair fixes the type of the list, and the bare braces after it are converted to
    // that type.
    for (const auto& [prop, frame] : {std::pair{"boxcup", 2},
                                      {"lights", 6},
                                      {"handlebox", 2},
                                      {"yellowpot", 3},
                                      {"buttcup", 2},
                                      {"movecup.piece2", 22}}) {
        EXPECT_EQ(play.frame(prop), frame) << prop;
    }
    EXPECT_FALSE(play.shows("object17"));
    EXPECT_TRUE(play.shows("object19"));
    // The moon is in sight from the hall but can be taken only close up.
    EXPECT_FALSE(play.canTap("object19"));

    play.press({"pre_btn"});
    EXPECT_EQ(play.frame("snake1.symbol1"), 2);
    EXPECT_EQ(play.frame("eyebox"), 7);
    EXPECT_EQ(play.frame("coinstand"), 2);
}

TEST_F(Level3, NoLockOpensBeforeItsClueIsSeen) {
    const std::vector<std::pair<std::vector<std::string>, Numbers>> locks{
        {{"hit2", "hita1", "hita3"}, {1, 5, 3, 2, 2, 5, 6, 4, 7}},
        {{"nxt_btn", "hitj1", "hita4"}, {1, 2, 3, 4}},
        {{"nxt_btn", "hitj4", "hita5"}, {4, 1, 2, 3}},
        {{"nxt_btn", "hitj7", "hita6"}, {1, 3, 2, 4}},
    };
    for (const auto& [via, solution] : locks) {
        play.goHome(route());
        play.press(via);
        const std::string lock = play.view();
        // These are the right combinations, so only the unseen clue keeps each lock shut.
        play.dial(solution);
        EXPECT_EQ(play.view(), lock);
    }
}

TEST_F(Level3, ALockWakesAMomentAfterItIsSeenAndGoesStillAsItOpens) {
    arriveFor("open the altar");
    play.press({"backbtn"});
    play.tap("hita3");
    play.wait(299ms);
    EXPECT_FALSE(play.canTap("z1"));
    play.wait(1ms);
    EXPECT_TRUE(play.canTap("z1"));

    // The advert is asked for at once, while the flag and the change of view follow 300 ms later.
    // In between, the lock must take no more taps, or a solved combination could be turned away
    // again.
    play.turn(puzzles::numbered("z", 9), {1, 5, 3, 2, 2, 5, 6, 4, 7});
    EXPECT_EQ(play.adverts(), 1);
    EXPECT_FALSE(play.canTap("z1") || play.level().isSet(Flag::Opensymbol));
    play.wait(299ms);
    EXPECT_EQ(play.view(), "s6");
    play.wait(1ms);
    EXPECT_EQ(play.view(), "s5");
    EXPECT_FALSE(holds(Item::Scroll));
}

TEST_F(Level3, ALockLeftAsItOpensStillGivesItsRewardAtOnce) {
    arriveFor("open the chest");
    play.turn({"z1", "z2", "z3", "z4"}, {1, 2, 3, 4});
    // Leaves inside the 300 ms before the lock would close its own view; the chest must be open
    // all the same.
    play.tap("backbtn");
    play.wait(300ms);
    EXPECT_EQ(play.view(), "s8");
    EXPECT_TRUE(play.canTap("object5"));
    EXPECT_FALSE(play.canTap("hita4"));
}

TEST_F(Level3, TheCoinShowsItsFourSignsBehindTheBlockerAsOftenAsItIsTurned) {
    arriveFor("turn the coin");
    for (int turn = 0; turn < 2; ++turn) {
        play.tap("coinrot");
        // The way back is blocked for the whole show of four times 500 ms, and free again at its
        // end.
        EXPECT_FALSE(play.canTap("backbtn"));
        expectFrames("rotator", {2, 3, 4, 5}, 500ms);
        EXPECT_TRUE(play.canTap("backbtn"));
    }
}

TEST_F(Level3, TheCrankBoxsIconFollowsItsProp) {
    arriveFor("fit the crank");
    const support::Route whole = route();
    for (const auto& [name, frame] :
         {std::pair{"fit the crank", 3}, {"turn the crank", 6}, {"lift the cloth", 7}}) {
        play.perform(whole, *std::ranges::find(whole.steps, name, &support::Step::name));
        play.closePanels();
        EXPECT_EQ(play.frame("obj10"), frame) << name;
    }
}

TEST_F(Level3, TheBundleStaysInTheBarUntilItsTorchIsTaken) {
    arriveFor("cut the cord");
    play.open(Item::Bundle);
    play.use(Item::Knife, "hitobj3");
    play.closePanels();
    EXPECT_TRUE(holds(Item::Bundle));
    EXPECT_TRUE(play.shows("obj6"));
    EXPECT_EQ(play.frame("obj6"), 3);

    play.open(Item::Bundle);
    play.take(Item::Torch);
    play.closePanels();
    EXPECT_FALSE(holds(Item::Bundle) || play.shows("obj6"));
}

// Tries every cell at every point of the walk, each on a copy, so that a wrong press does not
// disturb the path that goes on. The walk crosses some cells twice, so the lit cell alone does not
// tell how far the light has come.
TEST(LightPath, AnyPressButTheNextSendsTheLightHome) {
    const Numbers walk = tabletsWalk();
    LightPath path;
    for (const int next : walk) {
        EXPECT_FALSE(path.walked());
        for (int cell = 1; cell <= LightPath::kCells; ++cell) {
            LightPath tried = path;
            tried.press(cell);
            EXPECT_EQ(tried.lit(), cell == next ? next : 13);
            // The walk ends on 13, which is also home, so at the last press lit() is the same for
            // right and wrong cells and only walked() tells them apart.
            EXPECT_TRUE(cell == next || !tried.walked());
        }
        path.press(next);
    }
    EXPECT_TRUE(path.walked());
}

TEST_F(Level3, TheLightStaysHomeUntilTheTabletIsRead) {
    arriveFor("read the tablet");
    play.open(Item::PotBox);
    // 9 is the first cell of the walk and would light up if the tablet had been read.
    pressCells(play, {9});
    EXPECT_EQ(play.frame("r9"), 1);
    EXPECT_EQ(play.frame("r13"), 2);
}

TEST_F(Level3, TheLightKeepsItsPlaceWhileThePanelIsShutAndALatePressCannotUndoIt) {
    arriveFor("walk the light");
    const Numbers walk = tabletsWalk();
    play.open(Item::PotBox);
    // The first four cells are 9, 5, 6 and 10, so the light should wait on r10.
    pressCells(play, {walk.begin(), walk.begin() + 4});
    play.closePanels();
    play.open(Item::PotBox);
    EXPECT_EQ(play.frame("r10"), 2);
    EXPECT_EQ(play.frame("r13"), 1);

    pressCells(play, {walk.begin() + 4, walk.end()});
    // Cell 1 is off the walk and would send the light home, but it comes after the last right
    // press and must no longer count.
    pressCells(play, {1});
    expectFrames("potbox", {3}, 300ms);
    EXPECT_TRUE(play.canTap("object13"));
    EXPECT_FALSE(holds(Item::Tablet));
}

TEST_F(Level3, ThePipeIsOfferedOnlyWithBothEyesInAndOnlyOnce) {
    // What the player sees from the cockroach's view: its wing cases shut over the pipe, or spread round it.
    const auto expectWings = [&](int frame, const std::string& eyes) {
        EXPECT_EQ(play.frame("wings"), frame) << eyes;
        EXPECT_EQ(play.shows("object22"), frame == 2) << eyes;
    };
    arriveFor("set the left eye");
    play.press({"backbtn"});
    expectWings(1, "no eye");

    play.press({"hita7"});
    // The rubies go in crosswise to the route, which puts the left one in hitobj10: either ruby
    // fits either socket.
    play.use(Item::LeftRuby, "hitobj11");
    EXPECT_EQ(play.view(), "s26");
    play.press({"backbtn"});
    expectWings(1, "one eye");
    EXPECT_FALSE(play.canTap("object22"));

    play.press({"hita7"});
    apply(Item::RightRuby, "hitobj10");
    play.wait(299ms);
    EXPECT_EQ(play.view(), "s26");
    play.wait(1ms);
    EXPECT_EQ(play.view(), "s25");
    EXPECT_FALSE(play.canTap("hita7"));
    expectWings(2, "both eyes");

    play.take(Item::Pipe);
    play.press({"backbtn", "hit5"});
    EXPECT_FALSE(play.shows("object22"));
}

TEST_F(Level3, TheSeeingCockroachCallsThePlayerBack) {
    arriveFor("take the pipe");
    play.press({"backbtn"});
    play.tap("hit5");
    play.press({"backbtn"});
    EXPECT_EQ(play.view(), "s25");

    play.press({"backbtn", "nxt_btn", "hitj7"});
    // The pipe is still waiting, so even a trip to the other hall ends back at the cockroach.
    play.take(Item::Basket);
    EXPECT_EQ(play.view(), "s25");
}

TEST_F(Level3, TheCobraIsCharmedForThreeSecondsAndCaughtForGood) {
    arriveFor("catch the cobra");
    apply(Item::Pipe, "hitobj12");
    expectFrames("yellowegg", {3}, 300ms);
    expectFrames("yellowegg", {4}, 3s);
    // The charm has just run out after 300 ms and 3 s. The basket comes too late, and neither item
    // is spent.
    play.use(Item::Basket, "hitobj12");
    EXPECT_EQ(play.frame("yellowegg"), 2);
    EXPECT_TRUE(holds(Item::Pipe) && holds(Item::Basket));

    play.use(Item::Pipe, "hitobj12");
    // Leaving during the charm ends it, and the cobra is back at frame 2 on return.
    play.press({"backbtn", "hita2"});
    EXPECT_EQ(play.frame("yellowegg"), 2);

    play.use(Item::Pipe, "hitobj12");
    apply(Item::Basket, "hitobj13");
    // Waits longer than the charm lasts, to show that its end does not undo the catch.
    play.wait(5s);
    EXPECT_EQ(play.frame("yellowegg"), 6);
    // The ankh and the egg, the two items the remaining steps use; the pipe and the basket are
    // gone.
    EXPECT_EQ(play.bar(), (Numbers{15, 23}));
}

TEST_F(Level3, TheOpenDoorScoresTheLevelAndLeadsBackToTheLevelPage) {
    arriveFor("set the ankh");
    apply(Item::Ankh, "hitobj15");
    EXPECT_FALSE(play.shows("options")) << "the ankh leaves no way out of the level";
    expectFrames("escapeway", {4, 5, 6, 7, 8}, 300ms);
    EXPECT_FALSE(play.shows("backbtn"));
    // The door takes five times 300 ms, the score is stored 400 ms later and the level page
    // follows after another 2800 ms, which makes 4700 ms from the tap.
    play.wait(399ms);
    EXPECT_EQ(play.store().get("timeCount3"), std::nullopt);
    play.wait(1ms);
    EXPECT_EQ(play.store().get("timeCount3"), play.shell().seconds(3));
    play.wait(2799ms);
    EXPECT_TRUE(play.playing());
    play.wait(1ms);
    EXPECT_EQ(play.page(), "levelpage");
}

TEST_F(Level3, EveryFlameRunsThroughItsFramesAgainAndAgain) {
    for (int number = 1; number <= 13; ++number) {
        const stage::Clip& flame = play.clip("flame" + std::to_string(number));
        Numbers shown;
        for (int tick = 0; tick < 300; ++tick) {
            // Notes a frame only when it changes, so each 1 in the list is a new start of the
            // loop. The 300 ticks of 10 ms cover 3 s, in which at least three starts are expected.
            if (shown.empty() || shown.back() != flame.frame()) shown.push_back(flame.frame());
            play.wait(10ms);
        }
        EXPECT_GE(std::ranges::count(shown, 1), 3) << number;
        // The highest frame seen is one below the clip's count: a flame of 8 frames would show 1
        // to 7.
        EXPECT_EQ(std::ranges::max(shown), flame.frameCount() - 1) << number;
    }
}

}  // namespace
}  // namespace level3
