#include "levels/level4/locks.h"

#include "levels/level4/progress.h"
#include "puzzles/swap.h"

namespace level4 {

using namespace rooms;
using puzzles::Dial;

/// Four fish and seven lotuses.
Action puzzlec1() {
    return puzzles::wire(Dial{.tiles = 2,
                              .solution = {10, 1},
                              .gate = Flag::BasinSeen,
                              .effect = {set(Flag::Opennumber), go("s7")}});
}

/// The measures of the sun, the moon and the star.
Action puzzlec2() {
    return puzzles::wire(Dial{.tiles = 3,
                              .solution = {3, 4, 2},
                              .gate = Flag::SandSwept,
                              .effect = {set(Flag::Openlevel), go("s27")}});
}

/// The four beasts, as they were met. Its plaques turn only once all four have been met elsewhere.
Action puzzlec3(const Sightings& pusharray) {
    return pusharray.plaques(
        {puzzles::wire(Dial{.tiles = 4,
                            .solution = pusharray.order(),
                            .effect = {set(Flag::Openpush), consume(Item::Tablet), go("s33")}})});
}

/// The barque's passengers: the jackal, the cobra, the falcon and the scarab.
Action puzzleswap() {
    return after(0ms,
                 {puzzles::wireSwap({.tiles = puzzles::numbered("s", 4),
                                     .solution = {3, 1, 4, 2},
                                     .gate = Flag::BarqueSeen,
                                     .solved = {after(300ms, {set(Flag::Openswap), go("s18")}), advert()}})});
}

}  // namespace level4
