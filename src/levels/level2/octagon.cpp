#include <algorithm>

#include "levels/level2/tables.h"

// Eight insets fill the octagon, in any order, and it gives up the star key.
namespace level2 {

using namespace rooms;

namespace {

/// The octagon is the only place that an inset can go.
bool placed(const Level& level, Item inset) {
    return level.hasTaken(inset) && !level.bar().holds(inset);
}

void showInsets(const Context& c) {
    int mark = 0;
    for (const Item inset : kInsets) c.self.child("ir", ++mark).setAlpha(placed(c.level, inset) ? 1 : 0);
}

}  // namespace

std::vector<Prop> octagon() {
    return {{"panelMc35", {}, {at(1, {target("octagonPanel")}), at(2, {offer(Item::StarKey)})}}};
}

UseRule insetRule() {
    const Condition full([](const Level& level) {
        return std::ranges::all_of(kInsets, [&](Item inset) { return placed(level, inset); });
    });
    return {.items = {kInsets.begin(), kInsets.end()},
            .target = "octagonPanel",
            .then = {as("octagonPanel", {showInsets}), when(full, {send("panelMc35", 2), advert()})}};
}

Action markOctagonIcon() {
    return as("inventory.obj35", {showInsets});
}

}  // namespace level2
