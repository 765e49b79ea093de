#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/services.h"

namespace shell {

inline constexpr int kLevelCount = 6;

/// The quicker, the higher; but no time at all scores nothing.
int scoreFor(int seconds);

/// "MM:SS", with as many digits for the minutes as they need.
std::string timeText(int seconds);

/// The open levels and each level's seconds and score. Levels are numbered from 1.
///
/// Seconds count on from one play of a level to the next. A score keeps the time of the play that took it:
/// what a later play counts on top, unless it takes a score of its own, is neither shown nor stored with it.
/// The first score that is stored for a level stands for good, and so does the time stored with it.
class Progress {
public:
    /// Takes from the store only such values as the game could have put there.
    explicit Progress(platform::Store& store);

    int openLevels() const { return openLevels_; }
    int seconds(int level) const { return record(level).seconds; }
    /// The times that go with the scores, and the seconds of levels that have none.
    int totalSeconds() const;
    int totalScore() const;

    /// A new play of the level is about to count.
    void beginPlay(int level);
    void addSecond(int level) { ++record(level).seconds; }
    void takeScore(int level);

    /// Opens the level after this one, and stores the scores and times of all.
    void finish(int level);

    /// Takes every level that has a stored score back to that score and its time.
    void restoreFinished();

private:
    struct Record {
        int seconds = 0;
        int score = 0;
        bool scored = false;
        /// Where the play that took the score ended, once another play has begun.
        std::optional<int> timeOfScore;

        int time() const { return timeOfScore.value_or(seconds); }
    };

    Record& record(int level) { return records_.at(static_cast<std::size_t>(level - 1)); }
    const Record& record(int level) const { return records_.at(static_cast<std::size_t>(level - 1)); }

    platform::Store& store_;
    int openLevels_;
    std::array<Record, kLevelCount> records_;
};

}  // namespace shell
