/*
 * Assembles the level's design from its tables, handing one Sightings to the three that share the
 * beasts' record.
 */
#include "levels/level4/level4.h"

#include "levels/level4/tables.h"

namespace level4 {

rooms::template_b::Design design() {
    const Sightings pusharray;
    return {
        .rooms = {.views = views(pusharray),
                  .props = props(pusharray),
                  .restores = restores(pusharray),
                  .uses = uses()},
        .panels = panels(),
    };
}

}  // namespace level4
