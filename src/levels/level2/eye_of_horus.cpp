#include <memory>
#include <utility>

#include "levels/level2/puzzle_panel.h"
#include "levels/level2/tables.h"
#include "puzzles/dials.h"

// The 25 shuffled squares of a picture are put in order by swapping two at a time, which lights the bug.
namespace level2 {

using namespace rooms;
using stage::Clip;

namespace {

constexpr int kTiles = 25;

bool whole(const Clip& grid) {
    for (int tile = 1; tile <= kTiles; ++tile) {
        if (grid.child("e", tile).frame() != tile) return false;
    }
    return true;
}

void judge(const Context& c) {
    if (!whole(c.self)) return;
    for (int tile = 1; tile <= kTiles; ++tile) c.level.unwire(c.self.child("e", tile));
    run({once(Flag::EyeWhole, {glow, bugFunc()})}, c);
}

/// `first` is the tile that waits for a partner, if any does.
void eyeOfHorusNewFunc(const Context& c, Clip*& first, Clip& tile) {
    if (first == nullptr) {
        first = &tile;
        return;
    }
    const int piece = tile.frame();
    tile.gotoFrame(first->frame());
    std::exchange(first, nullptr)->gotoFrame(piece);
    after(300ms, {judge})(c);
}

void wireTiles(const Context& c) {
    Clip*& first = c.self.keep(std::make_shared<Clip*>());
    for (int number = 1; number <= kTiles; ++number) {
        Clip& tile = c.self.child("e", number);
        c.level.wire(tile, [c, &first, &tile] { eyeOfHorusNewFunc(c, first, tile); });
    }
}

}  // namespace

Action eyeOfHorusPanelFunc() {
    return when(all({taken(Item::Bug), no(Flag::EyeWhole)}),
                {openPuzzlePanel("eyeOfHorus", {447.45, 318.15})});
}

Actions setUpEyeOfHorus() {
    return {puzzles::shuffle(puzzles::numbered("e", kTiles)), wireTiles,
            button("closeMc310", {closePuzzlePanel()})};
}

}  // namespace level2
