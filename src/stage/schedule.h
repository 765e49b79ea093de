#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "stage/geometry.h"

namespace stage {

class Clip;

using Milliseconds = std::chrono::milliseconds;
using Step = std::function<void()>;

/// Names a delay or an interval. The default one names none.
enum class TimerId : std::uint64_t {};

/// Where a tween takes one property: `{&Pose::x, 575}`.
struct Goal {
    double Pose::*property;
    double value;
};

/// The stage's clock, with the delays, intervals and tweens that run on it. Each belongs to a clip.
class Schedule {
public:
    Milliseconds now() const { return now_; }

    TimerId start(const Clip& owner, Milliseconds delay, std::optional<Milliseconds> period, Step step);
    void cancel(TimerId id);

    /// Takes the goals' properties from any tween that has them, and drops that tween's completion.
    void tween(Clip& clip, const std::vector<Goal>& goals, Milliseconds duration, Step done);

    void forget(const Clip& owner);

    /// Moves the clock to the next step due by `limit` and runs it. If there is none, moves it to `limit`
    /// and returns false. Steps due together run in the order in which they were started.
    bool runNext(Milliseconds limit);

    /// How long nothing will change: zero during a tween, and empty when nothing is pending.
    std::optional<Milliseconds> idleFor() const;

private:
    struct Timer {
        TimerId id;
        const Clip* owner;
        Milliseconds due;
        std::optional<Milliseconds> period;
        Step step;
    };

    struct Glide {
        Clip* clip;
        Goal goal;
        double from;
        Milliseconds start;
        Milliseconds duration;
        TimerId completion;
    };

    void insert(Timer timer);
    void moveClockTo(Milliseconds time);

    Milliseconds now_{};
    std::uint64_t started_ = 0;
    std::list<Timer> timers_;  ///< Soonest first.
    std::vector<Glide> glides_;
};

}  // namespace stage
