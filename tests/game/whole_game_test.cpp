/*
 * Plays all the routes in one run and compares the totals page with the times read on the way,
 * then launches a second game to see which progress was kept.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "levels/routes.h"
#include "support/scratch.h"

namespace {

using namespace std::chrono_literals;

TEST(WholeGame, RunsFromThePreloaderToTheTotalsAndARestartFindsTheProgress) {
    const support::Scratch folder;
    // Each launch opens a new store on the same folder, so the second game knows only what the
    // first one wrote there.
    const auto launch = [&] {
        return drive::Setup{.store = std::make_shared<platform::FileStore>(folder.path(), std::cerr)};
    };
    support::Play play(launch());
    play.reachLevelSelect();
    EXPECT_FALSE(play.canTap("levl6"));

    std::vector<int> seconds;
    for (const support::Route& route : allRoutes()) {
        ASSERT_EQ(play.page(), "levelpage");
        play.choose(route.level);
        play.playThrough(route);
        seconds.push_back(play.shell().seconds(route.level));
    }
    ASSERT_EQ(play.page(), "escapepage");
    // Clears earlier requests, so that the next check sees the tap's alone.
    play.requests();
    play.tap("rate_mc");
    EXPECT_THAT(play.requests(), testing::ElementsAre("rate"));
    play.tap("nextbtnn");

    // Level 1 is scored as its door opens, one second before its clock stops.
    int score = 5'000'000 / (seconds[0] - 1);
    // Each quotient loses its fraction before it is added: 300 seconds give 16666.
    for (std::size_t i = 1; i < seconds.size(); ++i) score += 5'000'000 / seconds[i];
    const int total = std::accumulate(seconds.begin(), seconds.end(), 0);
    EXPECT_EQ(play.clip("totalscore_mc").text(), std::to_string(score));
    EXPECT_EQ(play.clip("totaltime_mc").text(), shell::timeText(total));

    support::Play later(launch());
    later.reachLevelSelect();
    EXPECT_TRUE(later.canTap("levl6"));
    seconds.back() = 0;  // The last level's end stores nothing.
    // Levels count from 1 and the vector from 0, which relies on the routes coming in level order.
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(later.shell().seconds(level), seconds.at(static_cast<std::size_t>(level - 1)));
}

}  // namespace
