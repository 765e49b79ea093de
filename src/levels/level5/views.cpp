/*
 * Lists the views of level 5 with the targets, items and ways on that each has. From the gallery
 * bg1 the player reaches the crypt s1 through s17, whose opened door is scripted in props(), and
 * the quay s2 from the crypt; `blue1` and `blue3` lead back directly. Entering s11, s32 or s19
 * sets the flag of a clue, and the locks in dials() and clocks() give no right answer without the
 * flag they ask for.
 */
#include "levels/level5/tables.h"

namespace level5 {

using namespace rooms;

std::vector<View> views() {
    // Passed to hotSpots with just the prefix "hit", so keep the order as it stands: nothing else
    // here ties a view to a particular hot spot.
    const Labels zoomarr{"s5",  "s3",  "s6",  "s4",  "s43", "s8",  "s9",  "s11",
                         "s14", "s17", "s21", "s27", "s29", "s34", "s36", "s37"};
    // An entry with no actions is still needed: s3, s30, s31 and s40 get their behaviour from
    // props(), and s35 from mummyProps(), which refer to views by these names.
    return {
        // The gallery. Its only way on is the door in "s17". The torch and the cog, drawn large in other
        // close-ups, lead to the close-ups where they are taken.
        {"bg1", "", {hotSpots("hit", zoomarr)}},
        {"s3", "bg1", {}},
        {"s4", "bg1", {offer(Item::Plate), target("hitobj3")}},
        {"s15", "s4", {offer(Item::Sceptre)}},
        {"s5", "bg1", {offer(Item::Torch)}},
        {"s6", "bg1", {target("hitobj1")}},
        {"s43", "bg1", {target("hitobj4")}},
        {"s8", "bg1", {leadsTo("hita2", "s7")}},
        {"s7", "s8", {}},
        {"s9", "bg1", {leadsTo("hita1", "s10"), leadsTo("object4", "s4")}},
        {"s10", "s9", {target("hitobj2")}},
        {"s11", "bg1", {set(Flag::HoneycombSeen)}},
        {"s14", "bg1", {target("hitobj5")}},
        {"s17", "bg1", {target("hitobj6"), leadsTo("torchzoom", "s5"), leadsTo("cogzoom", "s3")}},
        {"s21", "bg1", {target("hitobj8")}},
        {"s27", "bg1", {target("hitobj10"), leadsTo("torchzoom", "s5")}},
        {"s29", "bg1", {as("manhand1", {countKnocks()})}},
        {"s30", "s29", {}},
        {"s31", "s30", {}},
        {"s34", "bg1", {target("hitobj12"), leadsTo("torchzoom", "s5")}},
        {"s36", "bg1", {target("hitobj13")}},
        {"s37", "bg1", {target("hitobj14")}},

        // The crypt
        {"s1",
         "",
         {hotSpots("hitj", {"s18", "s20", "s23", "s32"}), leadsTo("blue1", "bg1"), leadsTo("blue2", "s2")}},
        {"s18", "s1", {target("hitobj7")}},
        {"s20", "s1", {leadsTo("hita3", "s42")}},
        {"s42", "s20", {}},
        {"s23", "s1", {leadsTo("hita4", "s44")}},
        {"s44", "s23", {}},
        {"s32", "s1", {set(Flag::ClockMuralSeen)}},
        {"s35", "s1", {}},

        // The quay
        {"s2", "", {hotSpots("hitk", {"s19", "s24", "s26", "s33", "s38", "s39"}), leadsTo("blue3", "s1")}},
        {"s19", "s2", {set(Flag::StelaSeen)}},
        {"s24", "s2", {offer(Item::Knife)}},
        {"s26", "s2", {leadsTo("hita5", "s45")}},
        {"s45", "s26", {}},
        {"s33", "s2", {target("hitobj11")}},
        {"s46", "s33", {}},
        {"s38", "s2", {offer(Item::RedBox)}},
        {"s39", "s2", {target("hitobj16")}},
        {"s40", "s2", {}},
    };
}

}  // namespace level5
