#include "levels/level4/clock.h"

#include <memory>

#include "levels/level4/progress.h"
#include "puzzles/needle.h"
#include "rooms/level.h"

namespace level4 {
namespace {

using namespace rooms;

constexpr int kZones = 4;

Action callfn() {
    return asLevel({set(Flag::Openclk), consume(Item::Scroll), send("setclock", 2), advert()});
}

/// `due` is the zone that this release must hit. Any other release starts the count again.
void judge(int& due, const Context& c) {
    const bool right = due <= kZones && c.level.isSet(Flag::ScrollRead) && puzzles::pointsAt(c.self, due);
    due = right ? due + 1 : 1;
    if (due > kZones) after(200ms, {callfn()})(c);
}

}  // namespace

Action puzzlecclock() {
    return [](const Context& clock) {
        const auto due = std::make_shared<int>(1);
        puzzles::wireNeedle([due](const Context& c) { judge(*due, c); })(clock);
    };
}

}  // namespace level4
