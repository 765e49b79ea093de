/*
 * Lays out which views level 4 has, what runs in each and how the player moves between them. The
 * three views with an empty second name, bg1, s1 and s2, are its rooms, and most other entries are
 * close-ups hung below them. The way forward runs bg1, s9, s1, s36, s2, and the way back s2, s35,
 * s1, s37, bg1, so rooms are joined through close-ups and not directly.
 */
#include "levels/level4/clock.h"
#include "levels/level4/locks.h"
#include "levels/level4/progress.h"
#include "levels/level4/rings.h"
#include "levels/level4/tables.h"

namespace level4 {

using namespace rooms;

// Pass the same record here as to props() and restores(): s30, s31 and s26 write the cat, the hare
// and the hippo to it, and puzzlec3 in s32 is built on it. A separate Sightings would leave that
// lock without these three.
std::vector<View> views(const Sightings& pusharray) {
    // Arriving is itself an event in s7, s11 and s17, which set a flag with no click needed.
    return {
        // The statue hall
        {"bg1", "", {hotSpots("hit", {"s3", "s4", "s5", "s6", "s8", "s18", "s30", "s31", "s9"})}},
        {"s3", "bg1", {offer(Item::Crown)}},
        {"s4", "bg1", {target("hitobj1")}},
        {"s5", "bg1", {}},
        {"s6", "bg1", {target("hitobj2")}},
        {"s43", "s6", {as("puzzlec1", {puzzlec1()})}},
        {"s7", "s6", {set(Flag::BasinSeen)}},
        {"s8", "bg1", {target("hitobj3")}},
        {"s9", "bg1", {leadsTo("hita1", "s1"), leadsTo("torchzoom", "s8")}},
        {"s30", "bg1", {pusharray.see(Beast::Cat)}},
        {"s31", "bg1", {pusharray.see(Beast::Hare)}},

        // Its altar and coffin
        {"s18",
         "bg1",
         {leadsTo("hita3", "s19"), leadsTo("hita4", "s21"), leadsTo("hita5", "s33"), leadsTo("hita6", "s32"),
          leadsTo("torchzoom", "s8")}},
        {"s19", "s18", {leadsTo("hita7", "s20")}},
        {"s20", "s19", {target("hitobj9"), target("hitobj10"), target("hitobj11"), target("hitobj12")}},
        {"s21", "s18", {}},
        {"s32", "s18", {as("puzzlec3", {puzzlec3(pusharray)})}},
        {"s33", "s18", {}},
        {"s34", "s18", {target("hitobj13")}},

        // The dark room
        {"s1",
         "",
         {hotSpots("hitj", {"s10", "s14", "s24", "s36", "s11"}), leadsTo("blue1", "s37"), target("hitobj4")}},
        {"s10", "s1", {offer(Item::Weight), offer(Item::Hammer)}},
        {"s11", "s1", {set(Flag::RingSeen)}},
        {"s14", "s1", {leadsTo("hita2", "s15")}},
        {"s15", "s14", {target("hitobj6")}},
        {"s24", "s1", {}},
        {"s36", "s1", {leadsTo("hitk1", "s2")}},
        {"s37", "s1", {leadsTo("hitkk1", "bg1")}},

        // The clock room
        {"s2", "", {hotSpots("hitk", {"s23", "s12", "s25", "s17", "s27"}), leadsTo("blue3", "s35")}},
        {"s12", "s2", {target("hitobj5")}},
        {"s13", "s12", {as("puzzlec4", {puzzlec4()})}},
        {"s17", "s2", {set(Flag::BarqueSeen)}},
        {"s23", "s2", {as("puzzlecclock", {puzzlecclock()})}},
        {"s25", "s2", {target("hitobj8")}},
        {"s26", "s25", {pusharray.see(Beast::Hippo)}},
        {"s27", "s2", {leadsTo("hita8", "s28")}},
        {"s28", "s27", {as("puzzlec2", {puzzlec2()})}},
        {"s35", "s1", {leadsTo("hitk3", "s1")}},
    };
}

}  // namespace level4
