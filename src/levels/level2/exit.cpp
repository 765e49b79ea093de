#include "levels/level2/tables.h"

// The star key frees two levers in turn, and they raise the door. A player who has only just completed the
// octagon here can still walk away, so all that follows the second lever belongs to the level; but from that
// lever on, no options button leads out of it before the level is stored.
namespace level2 {

using namespace rooms;

namespace {

Actions openDoorFunc() {
    return {
        set(Flag::DoorOpen),
        ifPresent("octagonPrint", {gotoFrame(7)}),
        ifPresent("exitDoor", {gotoFrame(2)}),
        stopClock(),
        after(4s, {tweeningFunc(), scoreFunc(), incFunc()}),
    };
}

}  // namespace

std::vector<Prop> wayOut() {
    const Action firstLever = button("op1", {set(Flag::FirstLeverThrown), gotoFrame(3)});
    const Action secondLever = button("op5", {set(Flag::SecondLeverThrown), hideOptions(), gotoFrame(6),
                                              asLevel({after(300ms, openDoorFunc())})});
    return {{"octagonPrint", {"zs43"}, {at(2, {firstLever}), steps(3, 4), at(4, {secondLever})}}};
}

Actions setUpExit() {
    return {as("octagonPrint", {after(10ms, {asLevel({target("octagonPrint")})})}),
            when(taken(Item::StarKey), {hide("bck_btn")})};
}

}  // namespace level2
