/*
 * Keeps each level's seconds and score in memory and mirrors them in the store. The constructor
 * loads them; `beginPlay`, `addSecond` and `takeScore` change memory alone, and `finish` is the
 * step that writes. Before it writes, `restoreFinished` puts stored scores back over newer ones,
 * which makes a level's first stored score final.
 */
#include "shell/progress.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

namespace shell {
namespace {

constexpr int kOpenAtFirst = 5;
// Over three years, yet six of them still add up within an int.
constexpr int kMostSeconds = 100'000'000;

/// A key of the store, with the values that are sound for it.
struct Entry {
    std::string key;
    int least;
    int most;

    std::optional<int> read(const platform::Store& store) const {
        const auto value = store.get(key);
        // A value out of range counts as absent: 3 for the open levels is below the least, 5, so
        // it reads as nothing and the caller falls back to 5.
        if (!value || *value < least || *value > most) return std::nullopt;
        return static_cast<int>(*value);
    }

    void write(platform::Store& store, int value) const {
        // A score of 0 is left out, so a level without a score leaves nothing for
        // `restoreFinished` to find.
        if (value >= least) store.set(key, value);
    }
};

Entry openLevelsEntry() {
    return {"selectCnt", kOpenAtFirst, kLevelCount};
}

Entry scoreEntry(int level) {
    return {"gameScore" + std::to_string(level), 1, scoreFor(1)};
}

Entry secondsEntry(int level) {
    return {"timeCount" + std::to_string(level), 1, kMostSeconds};
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

int scoreFor(int seconds) {
    // 7 seconds give 50000 / 7 * 100 = 714285.7, cut to 714285. One second gives the most,
    // 5000000, the upper bound in `scoreEntry`.
    return seconds > 0 ? static_cast<int>(50000.0 / seconds * 100) : 0;
}

std::string timeText(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

Progress::Progress(platform::Store& store)
    : store_(store), openLevels_(openLevelsEntry().read(store).value_or(kOpenAtFirst)) {
    for (int level = 1; level <= kLevelCount; ++level) {
        record(level).seconds = secondsEntry(level).read(store).value_or(0);
    }
    restoreFinished();
}

int Progress::totalSeconds() const {
    return std::transform_reduce(records_.begin(), records_.end(), 0, std::plus{},
                                 std::mem_fn(&Record::time));
}

int Progress::totalScore() const {
    return std::transform_reduce(records_.begin(), records_.end(), 0, std::plus{},
                                 std::mem_fn(&Record::score));
}

void Progress::beginPlay(int level) {
    Record& play = record(level);
    // After a score at 40 seconds, a replay that counts to 55 leaves `time()` at 40 until
    // `takeScore` clears the mark.
    if (play.scored) play.timeOfScore = play.seconds;
}

void Progress::takeScore(int level) {
    Record& play = record(level);
    play.score = scoreFor(play.seconds);
    play.scored = true;
    play.timeOfScore.reset();
}

void Progress::finish(int level) {
    // Never closes a level: with 5 open, finishing level 2 clamps 3 up to 5, and finishing level 6
    // clamps 7 down to 6.
    openLevels_ = std::clamp(level + 1, openLevels_, kLevelCount);
    openLevelsEntry().write(store_, openLevels_);
    restoreFinished();
    for (int each = 1; each <= kLevelCount; ++each) {
        scoreEntry(each).write(store_, record(each).score);
        secondsEntry(each).write(store_, record(each).time());
    }
    store_.flush();
}

void Progress::restoreFinished() {
    for (int level = 1; level <= kLevelCount; ++level) {
        // A time stored without a score is that of an abandoned play, and the count has gone on since.
        if (const auto score = scoreEntry(level).read(store_)) {
            record(level) = {.seconds = secondsEntry(level).read(store_).value_or(seconds(level)),
                             .score = *score,
                             .scored = true};
        }
    }
}

}  // namespace shell
