/*
 * Joins the tables of level 5 into one design, with the locks and the mummy adding their own props
 * and restores to the common ones.
 */
#include "levels/level5/level5.h"

#include "levels/level5/tables.h"

namespace level5 {

using namespace rooms;

template_b::Design design() {
    // The pick-up action names no view, so once the cog is taken it also runs at later pick-ups,
    // where `mann` may be absent; hence ifPresent.
    return {
        .rooms = {.views = views(),
                  .props = joined({props(), mummyProps(), dials(), clocks()}),
                  .restores = joined({restores(), mummyRestores()}),
                  .uses = uses(),
                  .onPickUp = {when(taken(Item::Cog), {ifPresent("mann", {gotoFrame(2)})})}},
        .panels = panels(),
        .coverStaysWhileClosing = true,
    };
}

}  // namespace level5
