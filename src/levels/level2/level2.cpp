/*
 * Assembles the level from its tables, joining the props of each puzzle into one list. `bugFunc`
 * runs at `onPickUp` because the bug's lights depend on which insets have been taken.
 */
#include "levels/level2/level2.h"

#include "levels/level2/tables.h"

namespace level2 {

rooms::template_a::Design design() {
    return {
        .rooms = {.views = views(),
                  .props = rooms::joined({props(), locks(), watch(), switchboard(), pipes(), slidingBlocks(),
                                          eyeOfHorus(), knightsTour(), bug(), octagon(), wayOut()}),
                  .restores = restores(),
                  .uses = uses(),
                  .onPickUp = {bugFunc()}},
        .containers = containers(),
        .panels = panels(),
        .panelsOpenAt = {401.6, 329.1},
        .onSelect = onSelect(),
        .onClose = onClose(),
    };
}

}  // namespace level2
