/*
 * Runs the chess board: a tap on a square moves the knight if the move is legal, marks the square,
 * and a moment later checks whether the tour is complete. The board's clip keeps the
 * `KnightsTour`, and the handlers of all the squares share it.
 */
#include "levels/level2/knights_tour.h"

#include <cstdlib>
#include <memory>

#include "levels/level2/puzzle_panel.h"
#include "levels/level2/tables.h"

namespace level2 {

using namespace rooms;

bool KnightsTour::moveTo(int square) {
    const int rows = (square - 1) / kSide - (square_ - 1) / kSide;
    const int columns = (square - 1) % kSide - (square_ - 1) % kSide;
    // Only one step one way and two the other multiply to 2. From square 1, square 8 is 1 row and
    // 2 columns off and is allowed; square 7 gives 1 and is refused, as is the knight's own
    // square, which gives 0.
    if (std::abs(rows * columns) != 2) return false;
    square_ = square;
    visited_.set(static_cast<std::size_t>(square - 1));
    return true;
}

namespace {

/// How far the knight stands from the corner of its square.
constexpr double kInset = 20;

void chessSolveFunc(const Context& c, const KnightsTour& tour) {
    if (!tour.complete()) return;
    // The squares go dead before the 400 ms wait, so no tap can move the knight while the board is
    // about to reach frame 2, where the inset is offered.
    for (int square = 1; square <= KnightsTour::kSquares; ++square) c.level.unwire(c.self.child("c", square));
    run({set(Flag::TourComplete), after(400ms, {gotoFrame(2)})}, c);
}

void chessFunc(const Context& c, KnightsTour& tour, int square) {
    // The mended mirror is what teaches the tour.
    if (!c.level.isSet(Flag::MirrorMended) || !c.level.isSet(Flag::KnightPlaced)) return;
    if (tour.moveTo(square)) {
        stage::Clip& cell = c.self.child("c", square);
        cell.gotoFrame(2);
        c.self.child("knight").moveTo({cell.pose().x + kInset, cell.pose().y + kInset});
    }
    c.self.after(300ms, [c, &tour] { chessSolveFunc(c, tour); });
}

void wireSquares(const Context& c) {
    // The handlers and the delayed check hold the tour by reference, so the clip has to own it.
    auto& tour = c.self.keep(std::make_shared<KnightsTour>());
    for (int square = 1; square <= KnightsTour::kSquares; ++square) {
        c.level.wire(c.self.child("c", square), [c, &tour, square] { chessFunc(c, tour, square); });
    }
}

void vanish(const Context& c) {
    c.self.moveTo(template_a::kParked);
}

}  // namespace

std::vector<Prop> knightsTour() {
    const Action close = button("closeMc301", {vanish, closeFunc1({219.8, 1213})});
    return {{"chessBoard",
             {},
             {at(1, {wireSquares, target("chessBoardHit"), close}), at(2, {offer(Item::ChessInset)})}}};
}

Action openChessBoard() {
    // The board comes up over whatever is open, and leaves it open.
    const Action block = [](const Context& c) { template_a::Level::of(c).panelOpened("chessBoard"); };
    return asLevel({block, as("chessBoard", {when(Flag::MirrorMended, {send("littleMirror", 2)}),
                                             slideTo({192.55, 6.4})})});
}

Action placeKnight() {
    const Action reveal = [](const Context& c) { c.self.setAlpha(1); };
    // `c1` is marked without a move because the tour starts on square 1 and counts it as visited.
    return as("chessBoard", {as("knight", {reveal}), send("c1", 2), hide("chessBoardHit")});
}

}  // namespace level2
