#include <memory>
#include <numeric>

#include "levels/level2/puzzle_panel.h"
#include "levels/level2/tables.h"
#include "puzzles/swap.h"

// The 25 shuffled squares of a picture are put in order by swapping two at a time, which lights the bug.
namespace level2 {

using namespace rooms;

Action eyeOfHorusPanelFunc() {
    return when(all({taken(Item::Bug), no(Flag::EyeWhole)}),
                {openPuzzlePanel("eyeOfHorus", {447.45, 318.15})});
}

Actions setUpEyeOfHorus() {
    constexpr int kTiles = 25;
    const auto inOrder = std::make_shared<std::vector<int>>(kTiles);
    std::iota(inOrder->begin(), inOrder->end(), 1);
    return {
        puzzles::wireSwap({.tiles = puzzles::numbered("e", kTiles),
                           .solution = puzzles::Faces(inOrder),
                           .testedAfter = 300ms,
                           .solved = {once(Flag::EyeWhole, {glow, bugFunc()})}}),
        button("closeMc310", {closePuzzlePanel()}),
    };
}

}  // namespace level2
