/*
 * Puts tile locks on the clips that hold their tiles. Four go through `CluedLock`, whose gate is a
 * flag that `onSelect` sets when the clue is selected; the cube box and the dials need no clue and
 * use `TileLock` directly.
 */
#include "levels/level2/tables.h"
#include "puzzles/dials.h"

namespace level2 {

using namespace rooms;
using puzzles::numbered;
using puzzles::TileLock;

namespace {

/// A lock that waits until its clue has been read, and uses the clue up.
struct CluedLock {
    puzzles::Tiles tiles;
    // One face for each tile, in the order of `tiles`.
    puzzles::Faces solution;
    Item clue;
    Flag read;
    Flag opens;
    Action then;
};

Action wire(const CluedLock& lock) {
    // The flag is set before `then` runs, since `then` may go to another view, which must already
    // find the lock open.
    return puzzles::wire(TileLock{.tiles = lock.tiles,
                                  .solution = lock.solution,
                                  .gate = lock.read,
                                  .solved = {set(lock.opens), consume(lock.clue), lock.then}});
}

Action falconLock() {
    return wire({.tiles = numbered("sy", 6),
                 .solution = {4, 3, 2, 1, 5, 6},
                 .clue = Item::Papyrus,
                 .read = Flag::PapyrusRead,
                 .opens = Flag::FalconOpen,
                 .then = showResultIn("zs5")});
}

Action jackalLock() {
    return wire({.tiles = numbered("sym", 4),
                 .solution = {2, 1, 3, 4},
                 .clue = Item::Stela,
                 .read = Flag::StelaRead,
                 .opens = Flag::JackalOpen,
                 .then = showResultIn("zs5")});
}

Action letterLock() {
    // Each face is a letter's place in the alphabet: S is 19, A is 1, R is 18.
    return wire({.tiles = numbered("al", 11),
                 .solution = {19, 1, 18, 3, 15, 16, 8, 1, 7, 21, 19},  // SARCOPHAGUS
                 .clue = Item::Map,
                 .read = Flag::MapRead,
                 .opens = Flag::CupboardOpen,
                 .then = go("zs11")});
}

Action barrelLock() {
    return wire({.tiles = numbered("barrelColor", 4),
                 .solution = {4, 3, 2, 1},
                 .clue = Item::Label,
                 .read = Flag::LabelRead,
                 .opens = Flag::BarrelOpen,
                 .then = gotoFrame(2)});
}

Action cubeLock() {
    // The tiles stay live after the solution and can be brought back to it, so `once` keeps the
    // move to `zs36` to the first time. The delay belongs to the level, not to the box, so it does
    // not depend on the player staying here.
    return puzzles::wire(
        TileLock{.tiles = numbered("cb", 9),
                 .solution = {2, 3, 5, 4, 3, 6, 3, 5, 2},
                 .staysLive = true,
                 .solved = {once(Flag::CubeBoxOpen, {asLevel({after(300ms, {go("zs36")})})})}});
}

// Sets no flag: the solved state is the clip's second frame, where `bug()` offers the octagon.
Action dialLock() {
    return puzzles::wire(
        TileLock{.tiles = numbered("round", 5), .solution = {9, 6, 6, 8, 1}, .solved = {gotoFrame(2)}});
}

}  // namespace

// Seen from across a room the tiles are too small for a finger, and only show.
std::vector<Prop> locks() {
    // Each lock belongs to its clip's first frame. The barrel and the dials leave that frame as
    // soon as they are solved.
    return {
        {"god1", {"zs5", "zs6"}, {at(1, {falconLock()})}},
        {"god2", {"zs4", "zs5", "zs8"}, {at(1, {jackalLock()})}},
        {"mummyCupboard", {"zs12"}, {at(1, {letterLock()})}},
        {"barrel", {"zs32"}, {at(1, {barrelLock()})}},
        {"cubePuzBox", {"zs37"}, {at(1, {cubeLock()})}},
        {"bugLightPanel.dials", {}, {at(1, {dialLock()})}},
    };
}

}  // namespace level2
