/*
 * Gathers the temple's tables of views, props, restores, uses and panels into the one design that
 * the level template runs.
 */
#include "levels/level3/level3.h"

#include "levels/level3/tables.h"

namespace level3 {

rooms::template_b::Design design() {
    return {
        .rooms = {.views = views(),
                  .props = props(),
                  .restores = restores(),
                  .uses = uses(),
                  .onPickUp = onPickUp()},
        .panels = panels(),
    };
}

}  // namespace level3
