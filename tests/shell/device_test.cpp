/*
 * Checks how the shell answers the device: going to the background and back, the back key with its
 * quit dialog, and adverts after idle time. Time moves only through play.wait(), and what the
 * shell asks of the platform is read with play.requests(), which also empties the list. A bare
 * call to it therefore discards whatever came before the step under test.
 */
#include "shell_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Foreground = ShellTest;
using QuitDialog = ShellTest;
using IdleAdverts = ShellTest;

TEST_F(Foreground, SilencesTheGameAndBringsTheMusicBackOnEveryPage) {
    const auto awayAndBack = [this] {
        play.shell().deactivate();
        play.shell().activate();
        return play.requests();
    };
    EXPECT_THAT(awayAndBack(), IsEmpty()) << "before the music has begun";
    reachLevelSelect();
    EXPECT_THAT(awayAndBack(), ElementsAre("silence", "music"));
    escape();
    EXPECT_THAT(awayAndBack(), ElementsAre("silence", "music"));
    play.tap("nextbtnn");
    EXPECT_THAT(awayAndBack(), ElementsAre("silence", "music"));
}

TEST_F(Foreground, LostInTheLastLevelsFinaleIsRegainedOnTheEndPage) {
    reachLevelSelect();
    finish(5, 100s);
    play.choose(6);
    host->scoreFunc();
    // The foreground is lost after the score but before the page changes, so the end page opens in
    // the background and the music has to wait for activate().
    play.shell().deactivate();
    host->goToPage("escapepage");
    play.wait(10ms);
    play.requests();
    play.shell().activate();
    EXPECT_THAT(play.requests(), ElementsAre("music"));
}

TEST_F(Foreground, GainedTwiceLeavesOneLoopOfTheMusic) {
    reachLevelSelect();
    play.shell().deactivate();
    play.shell().activate();
    play.shell().activate();
    // The second activate() silences the music before starting it again, so two loops never
    // overlap.
    EXPECT_THAT(play.requests(), ElementsAre("silence", "music", "silence", "music"));
}

TEST_F(QuitDialog, StaysUpWhileThePagesGoOnUnderIt) {
    play.shell().backKey();
    // Five seconds outlast the preloader, so the title page arrives beneath the dialog.
    play.wait(5s);
    EXPECT_EQ(play.page(), "playPage");
    play.requests();
    play.tap("yes_btn");
    EXPECT_THAT(play.requests(), ElementsAre("silence", "exit"));
}

TEST_F(QuitDialog, FadesOutUnlessTheBackKeyComesAgain) {
    play.shell().backKey();
    play.tap("no_btn");
    play.wait(699ms);
    EXPECT_LT(play.clip("gamesClose_mc").pose().alpha, 0.1);
    // The fade lasts 700 ms. One millisecond before its end the back key restores the dialog, and
    // the second's wait shows that the old fade no longer removes it.
    play.shell().backKey();
    play.wait(1s);
    EXPECT_EQ(play.clip("gamesClose_mc").pose().alpha, 1);

    play.tap("no_btn");
    play.wait(700ms);
    EXPECT_FALSE(play.shows("gamesClose_mc"));
}

TEST_F(IdleAdverts, ComeOnEveryTwentiethTickWithoutAPress) {
    reachLevelSelect();
    play.wait(59s);
    play.tap(stage::Point{640, 20});
    // Ticks come every 3 s, and a press clears the count without moving them. After the press at
    // 59 s the first tick is at 60 s and the twentieth at 117 s, which is 58 s after the press.
    play.wait(57'999ms);
    EXPECT_THAT(play.requests(), IsEmpty());
    play.wait(1ms);
    EXPECT_THAT(play.requests(), ElementsAre("interstitial2"));

    play.tap("levl5");
    play.wait(30s);
    // The level's own advert leaves the idle count alone, so idle adverts follow 60 s and 120 s
    // after the tap.
    host->interAdFun();
    play.wait(90s);
    EXPECT_THAT(play.requests(), ElementsAre("interstitial1", "interstitial2", "interstitial2"));
}

TEST_F(IdleAdverts, AreNotCountedUnderAnAdvertOrInTheBackground) {
    reachLevelSelect();
    play.wait(30s);
    play.recorder().reportIdleAdvert(true);
    play.wait(90s);
    play.recorder().reportIdleAdvert(false);
    play.shell().deactivate();
    play.wait(90s);
    play.shell().activate();
    // Ten ticks were counted before the advert and nine are added here; the 180 s between count
    // for nothing.
    play.wait(27s);
    EXPECT_THAT(play.requests(), ElementsAre("silence", "music"));
    play.wait(3s);
    EXPECT_THAT(play.requests(), ElementsAre("interstitial2"));
}

TEST_F(IdleAdverts, StopOnTheTitleAndEndPages) {
    reachLevelSelect();
    play.choose(5);
    leaveBy("menuBtn");
    play.requests();
    play.wait(5min);
    EXPECT_THAT(play.requests(), IsEmpty());

    play.tap("play_btn");
    play.wait(60s);
    EXPECT_THAT(play.requests(), ElementsAre("interstitial2"));
    escape();
    play.wait(5min);
    EXPECT_THAT(play.requests(), IsEmpty());
}

}  // namespace
}  // namespace shell
