#include "levels/level2/tables.h"
#include "puzzles/dials.h"

namespace level2 {

using namespace rooms;
using puzzles::numbered;
using puzzles::TileLock;

Action falconLock() {
    return puzzles::wire(
        TileLock{.tiles = numbered("sy", 6),
                 .solution = {4, 3, 2, 1, 5, 6},
                 .gate = Flag::PapyrusRead,
                 .solved = {set(Flag::FalconOpen), consume(Item::Papyrus), showResultIn("zs5")}});
}

Action jackalLock() {
    return puzzles::wire(
        TileLock{.tiles = numbered("sym", 4),
                 .solution = {2, 1, 3, 4},
                 .gate = Flag::StelaRead,
                 .solved = {set(Flag::JackalOpen), consume(Item::Stela), showResultIn("zs5")}});
}

Action letterLock() {
    return puzzles::wire(TileLock{.tiles = numbered("al", 11),
                                  .solution = {19, 1, 18, 3, 15, 16, 8, 1, 7, 21, 19},  // SARCOPHAGUS
                                  .gate = Flag::MapRead,
                                  .solved = {set(Flag::CupboardOpen), consume(Item::Map), go("zs11")}});
}

Action barrelLock() {
    return puzzles::wire(TileLock{.tiles = numbered("barrelColor", 4),
                                  .solution = {4, 3, 2, 1},
                                  .gate = Flag::LabelRead,
                                  .solved = {set(Flag::BarrelOpen), consume(Item::Label), gotoFrame(2)}});
}

Action cubeLock() {
    return puzzles::wire(
        TileLock{.tiles = numbered("cb", 9),
                 .solution = {2, 3, 5, 4, 3, 6, 3, 5, 2},
                 .staysLive = true,
                 .solved = {once(Flag::CubeBoxOpen, {asLevel({after(300ms, {go("zs36")})})})}});
}

Action dialLock() {
    return puzzles::wire(
        TileLock{.tiles = numbered("round", 5), .solution = {9, 6, 6, 8, 1}, .solved = {gotoFrame(2)}});
}

}  // namespace level2
