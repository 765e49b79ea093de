/*
 * Turns a needle after the pointer while it is held, and tells whether it points at a zone. A
 * press adds the move and release listeners; the release removes both before the caller's action
 * runs.
 */
#include "puzzles/needle.h"

namespace puzzles {

using stage::Event;

double bearing(stage::Point point) {
    return std::floor(stage::degrees(std::atan2(point.y, point.x)) + 0.5);
}

rooms::Action wireNeedle(rooms::Action onRelease) {
    return [onRelease = std::move(onRelease)](const rooms::Context& c) {
        stage::Clip& needle = c.self.child("bigneedle");
        // The needle is drawn pointing up.
        const auto follow = [c, &needle] {
            // A pointer at (0, -5) has the bearing -90, which gives the rotation 0, the needle as
            // drawn.
            needle.set(&stage::Pose::rotation, bearing(c.self.pointer()) + 90);
        };
        const auto letGo = [c, &needle, onRelease] {
            needle.unlisten(Event::Move);
            needle.unlisten(Event::Release);
            onRelease(c);
        };
        needle.makeButton(stage::Gesture::Press, [&needle, follow, letGo] {
            needle.listen(Event::Move, follow);
            needle.listen(Event::Release, letGo);
        });
    };
}

bool pointsAt(const stage::Clip& clock, int zone) {
    return clock.child("bigneedle.hit").overlaps(clock.child("hit", zone));
}

}  // namespace puzzles
