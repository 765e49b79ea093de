/*
 * Covers what the shell does around a running level: making and removing its clip, counting its
 * seconds, and the options panel with its sound and walkthrough buttons. The levels are stubs that
 * only start their clock, so the tests call the level's side through host and look at its clip
 * through levelClip. Both are set when a level is made, which is why a level must be chosen first.
 */
#include "shell_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Playing : ShellTest {
    Playing() { reachLevelSelect(); }
};

TEST_F(Playing, TheLevelIsMadeTenMillisecondsAfterItsPageAndEndsWithIt) {
    play.tap("levl5");
    play.wait(9ms);
    EXPECT_EQ(play.shell().bgClip(), nullptr);
    play.wait(1ms);
    ASSERT_NE(play.shell().bgClip(), nullptr);
    EXPECT_EQ(levelClip.get()->position(), (stage::Point{0, 0}));

    bool rang = false;
    // A timer set on the level's clip must go with the clip and not ring on a later page.
    levelClip.get()->after(1s, [&] { rang = true; });
    leaveBy("levelSelectBtn");
    play.wait(2s);
    EXPECT_EQ(play.shell().bgClip(), nullptr);
    EXPECT_FALSE(rang);

    play.choose(2);
    EXPECT_EQ(levelClip.get()->position(), (stage::Point{64, 0}));
}

TEST_F(Playing, OptionsHoldTheClockAndKeepTapsFromTheLevel) {
    play.choose(3);
    // The stub listens for nothing itself, so this gives canTap() something to find in the level.
    levelClip.get()->on(stage::Gesture::Press, [] {});
    play.wait(2900ms);
    openOptions();
    play.wait(10s);
    EXPECT_EQ(play.clip("optionsPanel").position(), (stage::Point{584, 295}));
    EXPECT_FALSE(play.canTap("cont_mc"));

    // Closed twice, it still begins one clock, on a fresh second.
    play.tap("closeOp");
    play.tap("closeOp");
    play.wait(4999ms);
    // The first 2900 ms give two whole seconds and the odd 900 ms are dropped. The 4999 ms after
    // closing give four; a carried remainder would make five, and a second clock would double
    // them.
    EXPECT_EQ(seconds(3), 2 + 4);
    EXPECT_TRUE(play.canTap("cont_mc"));
    EXPECT_FALSE(play.shows("optionsPanel"));
}

TEST_F(Playing, SecondsCountOnAcrossPlaysAndInTheBackground) {
    play.choose(4);
    play.wait(3s);
    leaveBy("levelSelectBtn");
    play.choose(4);
    play.shell().deactivate();
    play.wait(2s);
    EXPECT_EQ(seconds(4), 5);
    EXPECT_EQ(seconds(5), 0);
}

TEST_F(Playing, LeavingWhileThePanelSlidesOutStopsTheClock) {
    play.choose(5);
    openOptions();
    play.tap("closeOp");
    // The panel is still sliding out, so the clock has not begun again, and leaving now must keep
    // it from starting.
    play.wait(50ms);
    play.tap("levelSelectBtn");
    play.wait(5s);
    EXPECT_EQ(seconds(5), 0);
}

TEST_F(Playing, OptionsOpenedBeforeTheLevelExistsStillHoldItsClock) {
    play.tap("levl5");
    // The level is made 10 ms after its page, so the panel is already opening when the stub starts
    // its clock.
    openOptions();
    play.wait(5s);
    EXPECT_TRUE(play.shows("stopPanel"));
    play.tap("closeOp");
    play.wait(2s);
    EXPECT_EQ(seconds(5), 2);
}

TEST_F(Playing, AScoredLevelsClockStaysStoppedAndItsBannerTakesTheBlockerAway) {
    play.choose(1);
    // Taking the score does not stop the clock, so the next second still counts; scoreFunc() stops
    // it, and closing the options must not start it again.
    host->takeScore();
    play.wait(1s);
    host->scoreFunc();
    openOptions();
    play.tap("closeOp");
    play.wait(2s);
    EXPECT_EQ(seconds(1), 1);

    host->optionsFunc();
    host->hideOptions();
    host->goToPage("levelpage");
    play.choose(1);
    EXPECT_FALSE(play.shows("stopPanel"));
    EXPECT_FALSE(play.shows("optionsPanel"));
    EXPECT_TRUE(play.canTap("options"));
}

TEST_F(Playing, TheCoverKeepsTapsFromTheOptionsButton) {
    play.choose(5);
    host->setCoverShown(true);
    EXPECT_FALSE(play.canTap("options"));
    host->setCoverShown(false);
    EXPECT_TRUE(play.canTap("options"));
}

TEST_F(Playing, TheWalkthroughIsTheLevelsOwnAndAnUnfilledOneOpensNothing) {
    play.choose(4);
    openOptions();
    play.tap("walk_mc");
    EXPECT_THAT(play.requests(), ElementsAre("link=walk4"));
    play.tap("levelSelectBtn");

    play.choose(1);
    openOptions();
    play.tap("walk_mc");
    EXPECT_THAT(play.requests(), IsEmpty());
}

TEST_F(Playing, MutingLastsThroughTheTitlePageAndTheBackground) {
    play.choose(5);
    openOptions();
    play.tap("sound");
    EXPECT_THAT(play.requests(), ElementsAre("silence"));
    play.tap("menuBtn");
    play.shell().deactivate();
    play.shell().activate();
    EXPECT_THAT(play.requests(), testing::Not(testing::Contains("music")));

    play.tap("play_btn");
    play.choose(5);
    openOptions();
    EXPECT_EQ(play.frame("sound"), 2);
    play.tap("sound");
    EXPECT_EQ(play.frame("sound"), 1);
    play.tap("menuBtn");
    // The first music comes from unmuting; the rest comes from the return to the title page.
    EXPECT_THAT(play.requests(), ElementsAre("music", "silence", "video", "music"));
}

}  // namespace
}  // namespace shell
