#include "levels/level2/puzzle_panel.h"
#include "levels/level2/tables.h"
#include "puzzles/dials.h"

// Pieces of pipe are turned until steam can cross the cabinet to the gauges. Pieces 1 to 20 make the only
// way through, and the rest are decoys.
namespace level2 {

using namespace rooms;

namespace {

Action wirePieces() {
    const puzzles::Tiles pieces = puzzles::numbered("p", 41);
    const auto decoys = pieces.begin() + 20;
    return puzzles::wire(puzzles::TileLock{
        .tiles = {pieces.begin(), decoys},
        .decoys = {decoys, pieces.end()},
        .solution = {2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 2, 4, 2, 4, 2, 4, 2, 2, 2},
        .testedAfter = 300ms,
        .gesture = stage::Gesture::Press,
        .solved = {once(Flag::PipesJoined, {glow, showResultIn("zs25")})},
    });
}

void wireCloseButton(const Context& c) {
    c.self.child("closeMc302").makeButton(stage::Gesture::Press, [c] { closeFunc1({262, 1213})(c); });
}

}  // namespace

std::vector<Prop> pipes() {
    const Action openPipePanelFn = openPuzzlePanel("pipePuz", {138.3, 41});
    return {
        {"turner",
         {"bg2", "zs25"},
         {opensBy("turnerHit", Flag::CabinetOpen), at(2, {button("thing26", {openPipePanelFn})})}},
        {"pipePuz", {}, {at(1, {wirePieces(), wireCloseButton})}},
    };
}

}  // namespace level2
