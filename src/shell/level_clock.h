#pragma once

#include <utility>

#include "stage/clip.h"

namespace shell {

/// Ticks once a second during one play of a level. It ends with its owner, so it cannot outlive the play.
class LevelClock {
public:
    LevelClock(stage::Clip& owner, stage::Step tick) : owner_(owner), tick_(std::move(tick)) {}

    /// Begins a fresh second, unless the clock is paused or has been stopped for good.
    void start();
    void stop() { owner_.cancel(interval_); }
    void stopForGood();

    void pause();
    void resume();

private:
    stage::Clip& owner_;
    stage::Step tick_;
    stage::TimerId interval_{};
    bool paused_ = false;
    bool over_ = false;
};

}  // namespace shell
