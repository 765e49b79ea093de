/*
 * Keeps at most one interval running, and lets resume() undo a pause but not stopForGood().
 */
#include "shell/level_clock.h"

namespace shell {

using namespace std::chrono_literals;

void LevelClock::start() {
    // Without this cancel, a second start would leave two intervals ticking.
    stop();
    if (!paused_ && !over_) interval_ = owner_.every(1s, tick_);
}

void LevelClock::stopForGood() {
    over_ = true;
    stop();
}

void LevelClock::pause() {
    paused_ = true;
    stop();
}

void LevelClock::resume() {
    paused_ = false;
    start();
}

}  // namespace shell
