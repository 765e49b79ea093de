/*
 * Builds the level's two tile locks, each from its tiles, the faces that solve it, the flag that
 * gates it and the steps that follow. The grid's tiles and solution have functions of their own
 * because the live grid, the jammed one and the restored one must agree on them.
 */
#include "levels/level1/progress.h"
#include "levels/level1/tables.h"
#include "puzzles/dials.h"

namespace level1 {

using namespace rooms;

namespace {

// Faces count from 1, so the jar lock's solution reads 4, 3, 1, 2.
enum Guardian { Man = 1, Baboon, Jackal, Falcon };
enum Sign { Eye = 1, Scarab, Lotus, Hawk };

puzzles::Tiles gridTiles() {
    puzzles::Tiles tiles;
    for (const char* row : {"clue1", "clue2", "clue3", "clue4"}) {
        for (const auto& tile : puzzles::numbered(row, 4)) tiles.push_back(tile);
    }
    return tiles;
}

puzzles::Faces gridSolution() {
    // clang-format off
    return {Scarab, Hawk, Eye,    Lotus,
            Scarab, Hawk, Eye,    Lotus,
            Lotus,  Eye,  Hawk,   Scarab,
            Hawk,   Eye,  Scarab, Lotus};
    // clang-format on
}

/// The tiles stay buttons for the rest of the visit, but turn no more.
void jamGrid(const Context& c) {
    for (const auto& tile : gridTiles()) button(tile, {})(c);
}

}  // namespace

Action wireJarLock() {
    return puzzles::wire(puzzles::TileLock{
        .tiles = puzzles::numbered("p", 4),
        .solution = {Falcon, Jackal, Man, Baboon},
        .gate = Flag::StelaSeen,
        .testedAfter = 100ms,
        .solved = {set(Flag::CanopicBoxOpen), go("zs2"), advert()},
    });
}

Action wireGrid() {
    const puzzles::TileLock grid{
        .tiles = gridTiles(),
        .solution = gridSolution(),
        .gate = Flag::PaperUnfolded,
        .testedAfter = 200ms,
        .solved = {set(Flag::GridSolved), consume(Item::CluePaper), send("shieldBars", 2), jamGrid},
    };
    // A solved grid is not wired again; `restores()` shows its faces through `showSolvedGrid`
    // instead.
    return when(no(Flag::GridSolved), {puzzles::wire(grid)});
}

Action showSolvedGrid() {
    return puzzles::showFaces(gridTiles(), gridSolution());
}

}  // namespace level1
