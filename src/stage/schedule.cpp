/*
 * Runs a clock that moves only inside runNext, over a list of timers sorted by due time and the
 * glides that tweens add. One call takes at most one timer, brings the clock and the glides to its
 * due time and then runs its step, so the step finds clip properties as they stand at that moment.
 * The caller repeats this until it returns false, with the clock at the limit.
 */
#include "stage/schedule.h"

#include <algorithm>

#include "stage/clip.h"

namespace stage {

TimerId Schedule::start(const Clip& owner, Milliseconds delay, std::optional<Milliseconds> period,
                        Step step) {
    const TimerId id{++started_};
    insert({id, &owner, now_ + delay, period, std::move(step)});
    return id;
}

void Schedule::cancel(TimerId id) {
    timers_.remove_if([id](const Timer& timer) { return timer.id == id; });
}

void Schedule::tween(Clip& clip, const std::vector<Goal>& goals, Milliseconds duration, Step done) {
    // Ids count up from 1, so the default id given without a step matches no timer.
    const TimerId completion = done ? start(clip, duration, {}, std::move(done)) : TimerId{};
    for (const Goal& goal : goals) {
        // A clip's property has one glide at most. The goals of a tween share its completion, so
        // losing one property cancels that step while the other glides run on.
        const auto running = std::ranges::find_if(glides_, [&](const Glide& glide) {
            return glide.clip == &clip && glide.goal.property == goal.property;
        });
        if (running != glides_.end()) {
            cancel(running->completion);
            glides_.erase(running);
        }
        glides_.push_back({&clip, goal, clip.pose().*goal.property, now_, duration, completion});
    }
}

void Schedule::forget(const Clip& owner) {
    timers_.remove_if([&](const Timer& timer) { return timer.owner == &owner; });
    std::erase_if(glides_, [&](const Glide& glide) { return glide.clip == &owner; });
}

bool Schedule::runNext(Milliseconds limit) {
    if (timers_.empty() || timers_.front().due > limit) {
        moveClockTo(limit);
        return false;
    }
    Timer timer = std::move(timers_.front());
    timers_.pop_front();
    moveClockTo(timer.due);
    // Queued again before the step runs, so that the step can cancel its own interval. The step is
    // copied because it is still to be called.
    if (timer.period) insert({timer.id, timer.owner, now_ + *timer.period, timer.period, timer.step});
    timer.step();
    return true;
}

std::optional<Milliseconds> Schedule::idleFor() const {
    if (!glides_.empty()) return Milliseconds{0};
    if (timers_.empty()) return std::nullopt;
    return timers_.front().due - now_;
}

void Schedule::insert(Timer timer) {
    // Strictly later, so that a new timer goes behind those due at the same time.
    const auto later =
        std::ranges::find_if(timers_, [&](const Timer& other) { return other.due > timer.due; });
    timers_.insert(later, std::move(timer));
}

void Schedule::moveClockTo(Milliseconds time) {
    now_ = time;
    // True from the exact end on, which also keeps a zero duration out of the division below.
    const auto over = [this](const Glide& glide) { return now_ >= glide.start + glide.duration; };
    for (const Glide& glide : glides_) {
        // Quick at first and easing to rest, exactly on the goal.
        const double left = over(glide) ? 0 : 1 - 1.0 * (now_ - glide.start) / glide.duration;
        // Halfway through, left is 0.5 and the property has covered 1 - 0.25 = 0.75 of its way.
        glide.clip->set(glide.goal.property, std::lerp(glide.from, glide.goal.value, 1 - left * left));
    }
    std::erase_if(glides_, over);
}

}  // namespace stage
