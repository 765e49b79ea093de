/*
 * Walks through the pages around the levels: preloader, title, level strip, end and score pages,
 * with the rating prompt and the panel of more games. Tests tap buttons by name and let simulated
 * time pass, then look at what is shown, what can be tapped and what was requested. Most waits are
 * there to let a slide finish, because a tap during one is dropped. The fixture's finish() and
 * escape() expect to start from the level-select page.
 */
#include "shell_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Pages : ShellTest {
    /// Which of these numbered buttons a finger can reach.
    std::vector<int> inReach(const std::string& prefix, int count) const {
        std::vector<int> numbers;
        for (int number = 1; number <= count; ++number) {
            if (play.canTap(prefix + std::to_string(number))) numbers.push_back(number);
        }
        return numbers;
    }

    std::vector<int> cards() const { return inReach("levl", 6); }
    std::vector<int> tiles() const { return inReach("link", 17); }

    // The default second lets a slide come to rest. Tests pass a shorter time when the next tap
    // should land in the middle of one.
    void tapAndWait(const std::string& path, stage::Milliseconds time = 1s) {
        play.tap(path);
        play.wait(time);
    }

    void expectRoomForAFinger() const {
        const auto buttons = play.reachable();
        // With no buttons the loop below would check nothing and pass.
        EXPECT_FALSE(buttons.empty());
        for (const auto& [clip, reach] : buttons) {
            EXPECT_GE(std::min(reach.bounds.width, reach.bounds.height), 88) << clip->path();
        }
    }
};

TEST_F(Pages, ThePreloaderTakesAHundredFramesAndASecond) {
    EXPECT_EQ(play.recorder().publisherId(), "publisher");
    // A hundred frames at thirty a second and one second more make 4333.3 ms, so the preloader is
    // still up at 4333, and 34 ms, just over a frame, take it past the end.
    play.wait(4333ms);
    EXPECT_EQ(play.page(), "preloader");
    play.wait(34ms);
    EXPECT_EQ(play.page(), "playPage");
    EXPECT_THAT(play.requests(), ElementsAre("video", "music"));
    EXPECT_EQ(play.stage().idleFor(), std::nullopt);
}

TEST_F(Pages, TheStripOpensAtTheLastOpenLevelAndTurnsOnePageAtATime) {
    reachLevelSelect();
    // Level 6 shares this page of the strip but is still locked, so only 5 can be tapped.
    EXPECT_THAT(cards(), ElementsAre(5));
    EXPECT_EQ(play.frame("levl5"), 2);
    EXPECT_EQ(play.frame("levl6"), 1);
    EXPECT_FALSE(play.shows("prevlevel"));

    // The second tap comes while the strip is still moving and is ignored, so two taps turn one
    // page. This button leads towards level 1, and prevlevel towards level 6.
    tapAndWait("nextlevel", 500ms);
    tapAndWait("nextlevel");
    EXPECT_THAT(cards(), ElementsAre(3, 4));
    tapAndWait("nextlevel");
    EXPECT_THAT(cards(), ElementsAre(1, 2));
    EXPECT_FALSE(play.shows("nextlevel"));
    tapAndWait("prevlevel");
    EXPECT_THAT(cards(), ElementsAre(3, 4));

    finish(5, 1s);
    finish(1, 1s);
    // Level 1 was the last one played, but after a finish the strip stands at the last open level.
    EXPECT_THAT(cards(), ElementsAre(5, 6));
}

TEST_F(Pages, AfterStartingOverTheStripFollowsThePlayer) {
    reachLevelSelect();
    escape();
    play.tap("nextbtnn");
    play.tap("Again_btn");
    EXPECT_THAT(play.requests(), ElementsAre("silence", "video", "music"));
    play.tap("play_btn");
    EXPECT_THAT(cards(), ElementsAre(1, 2));
    play.choose(4);
    leaveBy("levelSelectBtn");
    // Level 4 was left and not finished, and here the strip stays on its page instead of going to
    // the last open one.
    EXPECT_THAT(cards(), ElementsAre(3, 4));
}

TEST_F(Pages, TheScorePageAddsUpAllLevelsAndAgainRestoresThoseStored) {
    reachLevelSelect();
    finish(5, 100s);
    play.choose(5);
    play.wait(7s);
    leaveBy("levelSelectBtn");
    finish(6, 25s);
    play.tap("nextbtnn");
    // Leaving the score page and coming back must not add the levels up twice.
    play.tap("backbtnn");
    play.tap("nextbtnn");
    // The times are 100 + 25 = 125 s, and the scores 5,000,000 / 100 + 5,000,000 / 25 = 250,000.
    EXPECT_EQ(play.clip("totaltime_mc").text(), "02:05")
        << "the 7 s of level 5 that were left count for nothing";
    EXPECT_EQ(play.clip("totalscore_mc").text(), "250000");

    play.tap("Again_btn");
    EXPECT_EQ(seconds(5), 100);
    EXPECT_EQ(seconds(6), 25);
    EXPECT_EQ(play.store().get("gameScore6"), std::nullopt);
}

TEST_F(Pages, ALastLevelPlayedAgainAndLeftKeepsTheTimeOfItsFinish) {
    reachLevelSelect();
    finish(5, 100s);
    finish(6, 146s);
    play.tap("nextbtnn");
    play.tap("Again_btn");
    play.reachLevelSelect();
    play.choose(6);
    play.wait(30s);
    leaveBy("levelSelectBtn");
    // Finishing level 1 writes out the result of level 6 that was waiting in memory, with 146 s
    // and not the 176 s played in all.
    finish(1, 10s);
    EXPECT_EQ(play.store().get("gameScore6"), scoreFor(146));
    EXPECT_EQ(play.store().get("timeCount6"), 146);
}

TEST_F(Pages, TheRatingPromptComesAndGoesUntilTheGameIsRated) {
    reachLevelSelect();
    escape();
    tapAndWait("rate_mc", 3s);
    // While the game is unrated each tap asks again, and the open prompt does not keep taps from
    // the page.
    tapAndWait("rate_mc", 3s);
    EXPECT_THAT(play.requests(), ElementsAre("rate", "rate"));
    EXPECT_TRUE(play.shows("ratingPrompt"));
    EXPECT_EQ(play.clip("title").text(), "Rate This App");
    EXPECT_EQ(play.clip("message").text(), "Please rate my app!");
    EXPECT_TRUE(play.canTap("nextbtnn"));
    play.wait(1s);

    play.recorder().markRated();
    play.tap("rate_mc");
    EXPECT_THAT(play.requests(), IsEmpty());
    EXPECT_FALSE(play.shows("ratingPrompt"));
}

TEST_F(Pages, MoreGamesScrollsThroughEveryLinkAndBack) {
    play.wait(5s);
    tapAndWait("more_btn");
    play.requests();
    EXPECT_FALSE(play.shows("down_mc"));
    for (int game = 1; game <= 17; ++game) {
        // Three tiles fit in the panel, so game 4 is the first to need a step, and the way back
        // from 17 takes 17 - 3 = 14.
        if (game > 3) tapAndWait("up_mc");
        play.tap("link" + std::to_string(game));
        EXPECT_THAT(play.requests(), ElementsAre("link=game" + std::to_string(game)));
    }
    EXPECT_FALSE(play.shows("up_mc"));

    for (int step = 0; step < 14; ++step) tapAndWait("down_mc");
    EXPECT_THAT(tiles(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(play.shows("down_mc"));
}

TEST_F(Pages, MoreGamesTakesOneStepAtATimeAndKeepsItsPlace) {
    play.wait(5s);
    tapAndWait("more_btn");
    tapAndWait("up_mc", 100ms);
    // This tap comes 100 ms into the first step and is dropped, so the list has moved by one tile
    // and shows 2 to 4 when the panel is opened again.
    tapAndWait("up_mc");
    tapAndWait("close_mc");
    EXPECT_FALSE(play.shows("gamesPanel_mc"));
    tapAndWait("more_btn");
    EXPECT_THAT(tiles(), ElementsAre(2, 3, 4));
    EXPECT_FALSE(play.canTap("play_btn"));
}

TEST_F(Pages, MoreGamesBeatsItsArrowsOnlyWhileItIsOpen) {
    // Takes the largest of twelve samples over 1.2 s, so the result does not hang on where in its
    // beat the arrow is.
    const auto greatestSwell = [this] {
        double greatest = 0;
        for (int step = 0; step < 12; ++step) {
            play.wait(100ms);
            greatest = std::max(greatest, play.clip("up_mc").pose().scaleX);
        }
        return greatest;
    };
    play.wait(5s);
    tapAndWait("more_btn", 0ms);
    EXPECT_GT(greatestSwell(), 1.15);

    tapAndWait("close_mc", 2s);
    EXPECT_EQ(play.clip("up_mc").pose().scaleX, 1);
    EXPECT_EQ(play.stage().idleFor(), std::nullopt);

    // The beat stopped with the close, so opening the panel again has to start it anew.
    tapAndWait("more_btn", 0ms);
    EXPECT_GT(greatestSwell(), 1.15);
}

TEST_F(Pages, EveryButtonHasRoomForAFinger) {
    play.wait(5s);
    // Each place is measured before its button is tapped to reach the next one. The last button
    // returns to the level-select page, where escape() has to begin.
    for (const char* button :
         {"more_btn", "close_mc", "play_btn", "nextlevel", "levl3", "options", "levelSelectBtn"}) {
        expectRoomForAFinger();
        tapAndWait(button);
    }
    escape();
    for (const char* button : {"nextbtnn", "more_btn", "close_mc"}) {
        expectRoomForAFinger();
        tapAndWait(button);
    }
    play.shell().backKey();
    expectRoomForAFinger();
}

}  // namespace
}  // namespace shell
