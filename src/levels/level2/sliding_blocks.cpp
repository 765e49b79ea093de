/*
 * Runs the tray of sliding blocks and keeps its small copy in the casket in step. A press goes to
 * the arrangement, which looks in the move table for a free move; the clip then takes the new
 * frame, and the casket copies its frames from the clips. When the barque reaches frame 3 the
 * blocks are unwired, and that same frame of b9 offers the inset.
 */
#include "levels/level2/sliding_blocks.h"

#include <algorithm>
#include <memory>
#include <string>

#include "levels/level2/puzzle_panel.h"
#include "levels/level2/tables.h"

namespace level2 {

using namespace rooms;

namespace blocks {
namespace {

// A block counts as standing here only while it shows exactly this frame.
struct Place {
    int block;
    int frame;
};

// Either of the two places is enough to bar the move. The order of a block's moves in the table is
// its order of preference.
struct Move {
    int block;
    int from;
    int to;
    std::array<Place, 2> barredBy;  ///< Those not given are block 0, which is nowhere.
};

/// A block makes the first of its moves that is not barred. Blocks 2, 3 and 7 have none.
constexpr auto kMoves = std::to_array<Move>({
    {1, 1, 4, {}},
    {1, 4, 1, {{{4, 5}}}},
    {4, 1, 5, {{{1, 1}}}},
    {4, 5, 1, {{{10, 4}, {13, 2}}}},
    {5, 1, 2, {{{8, 2}, {6, 1}}}},
    {5, 1, 3, {}},
    {5, 2, 3, {}},
    {5, 3, 1, {{{8, 2}}}},
    {6, 1, 2, {{{12, 1}}}},
    {6, 2, 1, {}},
    {8, 1, 2, {{{5, 1}, {5, 2}}}},
    {8, 2, 1, {{{kBarque, 2}}}},
    {kBarque, 1, 2, {{{8, 1}}}},
    {kBarque, 2, 3, {{{12, 1}, {6, 2}}}},
    {10, 1, 4, {{{4, 1}, {13, 2}}}},
    {10, 4, 1, {}},
    {11, 1, 2, {{{8, 1}, {kBarque, 2}}}},
    {11, 2, 1, {}},
    {12, 1, 2, {{{13, 1}}}},
    {12, 2, 1, {{{6, 2}}}},
    {13, 1, 2, {{{4, 1}}}},
    {13, 2, 1, {{{12, 2}}}},
});

}  // namespace

// From the start, block 5 cannot go to frame 2, because block 6 is on frame 1, so it takes its
// next move and goes to 3. If no move is free, nothing changes.
void Arrangement::push(int block) {
    const auto occupied = [this](Place place) {
        return place.block != 0 && frameOf(place.block) == place.frame;
    };
    const auto move = std::ranges::find_if(kMoves, [&](const Move& each) {
        return each.block == block && each.from == frameOf(block) &&
               std::ranges::none_of(each.barredBy, occupied);
    });
    if (move != kMoves.end()) frames_.at(static_cast<std::size_t>(block - 1)) = move->to;
}

}  // namespace blocks

namespace {

/// The casket on the table holds the tray in little, and shows its blocks where the player has left them. A
/// view that sees only the casket's edge leaves out the blocks beyond it.
void showTrayIn(const stage::Clip& box, const stage::Clip& tray) {
    for (int block = 1; block <= blocks::kBlocks; ++block) {
        const std::string model = "model" + std::to_string(block);
        if (stage::Clip* shown = box.find(model)) shown->gotoFrame(tray.child("b", block).frame());
    }
}

// The clip must change frame before the casket is updated, since showTrayIn reads the clips and
// not the arrangement. The casket is looked up with find because it may not be on the stage.
void blockFunc(const Context& c, blocks::Arrangement& tray, int block) {
    tray.push(block);
    c.self.child("b", block).gotoFrame(tray.frameOf(block));
    if (stage::Clip* box = c.level.clip().find("blockPuzBox")) showTrayIn(*box, c.self);
    if (!tray.solved()) return;
    for (const auto& move : blocks::kMoves) c.level.unwire(c.self.child("b", move.block));
}

void wireBlocks(const Context& c) {
    // The panel keeps the arrangement, because the handlers hold a reference to it long after this
    // call has returned.
    auto& tray = c.self.keep(std::make_shared<blocks::Arrangement>());
    for (int block = 1; block <= blocks::kBlocks; ++block) c.self.child("b", block).setHandCursor(true);
    for (const auto& move : blocks::kMoves) {
        c.level.wire(c.self.child("b", move.block),
                     [c, &tray, block = move.block] { blockFunc(c, tray, block); });
    }
}

void closeTray(const Context& c) {
    template_a::Level::of(c).closeFunc(300);
}

}  // namespace

std::vector<Prop> slidingBlocks() {
    const Action openBlockPuzPanel = openPuzzlePanel("panelMc300", {121.4, -27.9});
    return {
        {"blockPuzBox", {"zs10"}, {at(2, {button("blockPuz", {openBlockPuzPanel})})}},
        {"panelMc300", {}, {at(1, {wireBlocks, button("closeMc300", {closeTray})})}},
        {"panelMc300.b9", {}, {at(3, {offer(Item::BlocksInset)})}},
    };
}

// The casket is the acting clip here, so the tray has to be fetched from the level. The restore
// applies always, as the blocks' positions have no flags.
Restore trayInTheBox() {
    const Action show = [](const Context& c) { showTrayIn(c.self, c.level.clip().child("panelMc300")); };
    return {"blockPuzBox", always(), {show}};
}

}  // namespace level2
