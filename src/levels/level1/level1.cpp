/*
 * Gathers the level's tables into one design, gives the player the book to start with, and has the
 * icons updated at `onClose`.
 */
#include "levels/level1/level1.h"

#include "levels/level1/progress.h"
#include "levels/level1/tables.h"

namespace level1 {

rooms::template_a::Design design() {
    return {
        .rooms = {.views = views(), .props = props(), .restores = restores(), .uses = uses()},
        .startingItems = {Item::Book},
        .containers = containers(),
        .panels = panels(),
        .panelsOpenAt = {438, 328.8},
        .onClose = iconFrames(),
    };
}

}  // namespace level1
