/*
 * Builds the level's views, each from its name, the name of the view behind it and the actions
 * that wire it. The two halls, bg1 and s1, lead to each other, and their hot spots lead to the
 * closer views. Four of those hold dials, and a solved dial sets a flag and shows its result in
 * the view behind, where restores() moves the matching clip to frame 2.
 */
#include "levels/level3/progress.h"
#include "levels/level3/tables.h"
#include "puzzles/dials.h"

namespace level3 {
namespace {

using namespace rooms;

/// A lock here opens even if the player backs away from it in the moment before it does.
Action dial(std::string name, puzzles::Faces solution, Flag gate, Actions effect) {
    // Counted before the solution is moved into the Dial. The nine faces of puzzleb1 give nine
    // tiles, and the four of each other dial give four.
    const int tiles = static_cast<int>((*solution).size());
    return as(std::move(name), {puzzles::wire(puzzles::Dial{.tiles = tiles,
                                                            .solution = std::move(solution),
                                                            .gate = gate,
                                                            .effect = std::move(effect),
                                                            .outlivesView = true})});
}

}  // namespace

// Each dial's gate is the flag of its clue, so a player who has not met the clue cannot open the
// lock by luck. Where the clue is an item, as with the scroll and the linen, the effect also
// consumes it.
std::vector<View> views() {
    return {
        // The hall of the serpent
        {"bg1", "", {leadsTo("nxt_btn", "s1"), hotSpots("hit", {"s2", "s3", "s43", "s7", "s25"})}},
        {"s2", "bg1", {offer(Item::Scroll)}},
        {"s3", "bg1", {leadsTo("hita1", "s5"), leadsTo("hita2", "s4")}},
        {"s4", "s3", {}},
        {"s5", "s3", {leadsTo("hita3", "s6")}},
        {"s6",
         "s5",
         {dial("puzzleb1", {1, 5, 3, 2, 2, 5, 6, 4, 7}, Flag::ScrollRead,
               {set(Flag::Opensymbol), consume(Item::Scroll), showResultIn("s5")})}},
        {"s43", "bg1", {target("hitobj1")}},
        {"s7", "bg1", {target("hitobj2")}},
        {"s25", "bg1", {leadsTo("hita7", "s26")}},
        {"s26", "s25", {target("hitobj10"), target("hitobj11")}},

        // The hall of the door
        {"s1",
         "",
         {leadsTo("pre_btn", "bg1"),
          hotSpots("hitj", {"s8", "s10", "s11", "s12", "s14", "s20", "s22", "s24", "s27"})}},
        {"s8", "s1", {leadsTo("hita4", "s9")}},
        {"s9",
         "s8",
         {dial("puzzleb2", {1, 2, 3, 4}, Flag::CoinTurned, {set(Flag::Openbox), showResultIn("s8")})}},
        {"s10", "s1", {offer(Item::Bundle)}},
        {"s11", "s1", {target("hitobj4")}},
        {"s12", "s1", {leadsTo("hita5", "s13")}},
        {"s13",
         "s12",
         {dial("puzzleb3", {4, 1, 2, 3}, Flag::LampsLit, {set(Flag::Openclues), showResultIn("s12")})}},
        {"s14", "s1", {offer(Item::CrankBox), offer(Item::Mallet)}},
        {"s20", "s1", {target("hitobj8")}},
        {"s22", "s1", {leadsTo("hita6", "s23")}},
        {"s23",
         "s22",
         {dial("puzzleb4", {1, 3, 2, 4}, Flag::LinenRead,
               {set(Flag::Openbutt), consume(Item::Linen), showResultIn("s22")})}},
        {"s24", "s1", {}},
        {"s27", "s1", {target("hitobj14")}},
    };
}

}  // namespace level3
