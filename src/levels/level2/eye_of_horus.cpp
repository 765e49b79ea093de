#include <memory>
#include <numeric>

#include "levels/level2/puzzle_panel.h"
#include "levels/level2/tables.h"
#include "puzzles/swap.h"

// The 25 shuffled squares of a picture are put in order by swapping two at a time, which lights the bug.
namespace level2 {

using namespace rooms;

namespace {

Action wireSquares() {
    constexpr int kSquares = 25;
    const auto inOrder = std::make_shared<std::vector<int>>(kSquares);
    std::iota(inOrder->begin(), inOrder->end(), 1);
    return puzzles::wireSwap({.tiles = puzzles::numbered("e", kSquares),
                              .solution = puzzles::Faces(inOrder),
                              .testedAfter = 300ms,
                              .solved = {once(Flag::EyeWhole, {glow, bugFunc()})}});
}

}  // namespace

std::vector<Prop> eyeOfHorus() {
    return {{"eyeOfHorus", {}, {at(1, {wireSquares(), button("closeMc310", {closeFunc1()})})}}};
}

Action eyeOfHorusPanelFunc() {
    return when(all({taken(Item::Bug), no(Flag::EyeWhole)}),
                {openPuzzlePanel("eyeOfHorus", {447.45, 318.15})});
}

}  // namespace level2
