/*
 * Checks how Progress turns seconds into scores, which levels it opens and what it keeps in a
 * store. A play is a run of addSecond() calls, then takeScore(), then finish(), and a second
 * Progress on the same store stands for the next run of the game. Unfinished time and the last
 * level's result reach the store only when another level finishes.
 */
#include "shell/progress.h"

#include <gtest/gtest.h>

#include "platform/stores.h"

namespace shell {
namespace {

/// Lets a test see what a crash would leave behind.
struct FlushedStore : platform::MemoryStore {
    // Copies the values only on a flush, so anything set later and not flushed is absent from the
    // copy.
    void flush() override { flushed = values(); }
    std::map<std::string, std::int64_t> flushed;
};

void spend(Progress& progress, int level, int seconds) {
    while (seconds-- > 0) progress.addSecond(level);
}

// The score is worked out from the seconds, so they are spent before it is taken.
void finish(Progress& progress, int level, int seconds) {
    spend(progress, level, seconds);
    progress.takeScore(level);
    progress.finish(level);
}

TEST(Progress, ScoresAndTimesReadAsTheScorePageShowsThem) {
    // The score is 5,000,000 divided by the seconds with the fraction dropped, so 3 s give
    // 1,666,666. No seconds give 0 and no division by zero.
    const std::pair<int, int> scores[] = {
        {0, 0}, {1, 5'000'000}, {3, 1'666'666}, {100, 50'000}, {300, 16'666}};
    for (const auto& [seconds, score] : scores) EXPECT_EQ(scoreFor(seconds), score) << seconds;

    // Minutes do not roll over into hours: 6000 s read as 100:00.
    const std::pair<int, const char*> texts[] = {
        {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {610, "10:10"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(timeText(seconds), text);
}

TEST(Progress, OnlyTheFifthLevelOpensAnotherAndTheNextRunKnows) {
    FlushedStore store;
    Progress progress(store);
    finish(progress, 4, 200);
    EXPECT_EQ(progress.openLevels(), 5);
    finish(progress, 5, 100);
    // A finish with no seconds leaves neither a score nor a time for level 1 in the store.
    finish(progress, 1, 0);

    const std::map<std::string, std::int64_t> expected{{"selectCnt", 6},
                                                       {"gameScore4", 25'000},
                                                       {"timeCount4", 200},
                                                       {"gameScore5", 50'000},
                                                       {"timeCount5", 100}};
    EXPECT_EQ(store.flushed, expected);
    const Progress nextRun(store);
    EXPECT_EQ(nextRun.openLevels(), 6);
    EXPECT_EQ(nextRun.totalSeconds(), 300);
    EXPECT_EQ(nextRun.totalScore(), 75'000);
}

TEST(Progress, TheFirstFinishedPlayStands) {
    platform::MemoryStore store;
    Progress progress(store);
    finish(progress, 3, 100);
    // The faster play would score 200,000, but the first result stays.
    finish(progress, 3, 25);
    EXPECT_EQ(progress.seconds(3), 100);
    EXPECT_EQ(progress.totalScore(), 50'000);
    EXPECT_EQ(store.get("timeCount3"), 100);
}

TEST(Progress, TheStoredTimeOfAnAbandonedPlayGivesWayToTheFinishedOne) {
    platform::MemoryStore store;
    Progress firstRun(store);
    spend(firstRun, 2, 40);
    // Finishing level 4 also writes the 40 s spent so far on level 2.
    finish(firstRun, 4, 10);
    EXPECT_EQ(store.get("timeCount2"), 40);

    Progress progress(store);
    spend(progress, 2, 60);
    progress.restoreFinished();
    // The new run goes on from the stored 40 s, and restoreFinished() leaves an unfinished level's
    // count alone. With 400 s more the time is 500 s and the score 5,000,000 / 500 = 10,000.
    EXPECT_EQ(progress.seconds(2), 100);
    finish(progress, 2, 400);
    EXPECT_EQ(store.get("timeCount2"), 500);
    EXPECT_EQ(store.get("gameScore2"), 10'000);
}

TEST(Progress, KeepsTheSoundValuesOfAStoreAndNoOthers) {
    // The last value would become a believable 6 if it were cut down to 32 bits, so it has to be
    // checked at full width.
    for (const std::int64_t unsound : {-1LL, 0LL, 2'000'000'000LL, (1LL << 32) + 6}) {
        SCOPED_TRACE(unsound);
        platform::MemoryStore store;
        for (const char* key : {"selectCnt", "gameScore1", "timeCount1", "timeCount2"})
            store.set(key, unsound);
        store.set("gameScore2", 700);
        Progress progress(store);
        EXPECT_EQ(progress.openLevels(), 5);
        EXPECT_EQ(progress.totalSeconds(), 0);
        EXPECT_EQ(progress.totalScore(), 700);

        // A refused score does not mark the level as finished, so a real play can still fill both
        // values.
        finish(progress, 1, 100);
        EXPECT_EQ(store.get("gameScore1"), 50'000);
        EXPECT_EQ(store.get("timeCount1"), 100);
    }
}

TEST(Progress, NeverOpensASeventhLevel) {
    platform::MemoryStore store;
    store.set("selectCnt", 7);
    Progress progress(store);
    EXPECT_EQ(progress.openLevels(), 5);
    // The refused 7 fell back to 5 open levels, and finishing the last level stops at 6.
    progress.finish(6);
    EXPECT_EQ(progress.openLevels(), 6);
}

TEST(Progress, AScoreKeepsTheTimeOfThePlayThatTookIt) {
    platform::MemoryStore store;
    Progress progress(store);
    // The last level stores nothing of its own; its finish waits in memory for the next level that does.
    spend(progress, 6, 146);
    progress.takeScore(6);
    // A new play begins after the score was taken, so its 30 s raise the level's count to 176 but
    // stay out of the total.
    progress.beginPlay(6);
    spend(progress, 6, 30);
    EXPECT_EQ(progress.seconds(6), 176) << "the count goes on";
    EXPECT_EQ(progress.totalSeconds(), 146);

    // The score may be taken a tick before the play's clock stops, and the play keeps that tick.
    progress.beginPlay(1);
    spend(progress, 1, 300);
    progress.takeScore(1);
    spend(progress, 1, 1);
    progress.finish(1);
    EXPECT_EQ(store.get("timeCount1"), 301);
    EXPECT_EQ(store.get("gameScore6"), scoreFor(146));
    EXPECT_EQ(store.get("timeCount6"), 146);
    EXPECT_EQ(progress.totalSeconds(), 301 + 146);
}

}  // namespace
}  // namespace shell
