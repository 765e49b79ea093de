/*
 * Lays the level out as two trees of views, each row naming a view, the view it hangs from and the
 * actions that go with it. `bg1` and `bg2` hang from nothing and lead to each other. The way from
 * `zs2` to `zs3` is in `props()`, on the first frame of `canopicBox`.
 */
#include "levels/level1/progress.h"
#include "levels/level1/tables.h"

namespace level1 {

using namespace rooms;

std::vector<View> views() {
    return {
        // The embalmer's chamber
        {"bg1",
         "",
         {hotSpots("bg1_hit", {"zs1", "zs2", "zs4", "zs6", "zs5", "zs7"}), leadsTo("nextBtn", "bg2")}},
        {"zs1", "bg1", {set(Flag::StelaSeen)}},
        {"zs2", "bg1"},  // The canopic box
        {"zs3", "zs2", {as("puzzle1", {wireJarLock()})}},
        {"zs4", "bg1", {offer(Item::BirdJar)}},
        {"zs5",
         "bg1",
         {target("bodyPartsw2"), target("bodyPartsw3"), target("bodyPartsw4"), target("bodyPartsw5")}},
        {"zs6", "bg1", {offer(Item::CrownJar)}},
        {"zs7", "bg1"},  // The mummy box

        // The treasury
        {"bg2", "", {hotSpots("bg2_hit", {"zs8", "zs10", "zs11"}), leadsTo("prevBtn", "bg1")}},
        {"zs8", "bg2", {leadsTo("puzHit2", "zs9")}},
        {"zs9", "zs8", {as("puzzle2", {wireGrid(), target("shieldHitz7")})}},
        {"zs10", "bg2"},  // The small box
        {"zs11", "bg2"},  // The way out
    };
}

}  // namespace level1
