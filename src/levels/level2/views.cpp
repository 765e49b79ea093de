/*
 * Lists the views of the study and the cellar, with the view that each one belongs to and the
 * actions it sets up. The two halls, bg1 and bg2, have an empty parent; close-ups name a hall or
 * another close-up. Opening a prop here sends it to a frame that the props table gives a meaning,
 * and sets a flag that brings it back later.
 */
#include "levels/level2/tables.h"

namespace level2 {

using namespace rooms;

namespace {

/// A prop that needs no more than a tap.
Action opensAtATap(const std::string& prop, Flag flag, int frame = 2) {
    // Both steps are needed: the message moves the prop now, and the flag lets restores() show it
    // open afterwards. The frame must agree with that table, as 3 does for the star box.
    return button(prop, {set(flag), send(prop, frame)});
}

// The place in the list gives the hot spot its number: zs18 is tenth, so bg1_hit10 leads there.
// Once the trapdoor is unlocked the same spot leads straight to zs20, which is why that rule comes
// after the list.
Actions study() {
    return {
        hotSpots("bg1_hit", {"zs1", "zs2", "zs4", "zs3", "zs5", "zs10", "zs11", "zs13", "zs14", "zs18",
                             "zs21", "zs31", "zs29", "zs35", "zs39"}),
        when(Flag::TrapdoorUnlocked, {leadsTo("bg1_hit10", "zs20")}),
        when(Flag::FanWired, {leadsTo("piecezoom", "zs18")}),
    };
}

Actions cellar() {
    return {hotSpots("bg2_hit", {"zs22", "zs24", "zs32", "zs33", "zs25", "zs36", "zs42", "zs34"}),
            leadsTo("bg2Way", "bg1")};
}

// No flag is set, so the casket has to be opened by a tap. After the inset is taken a tap does
// nothing, and the puzzle is not offered again.
Action openBlockPuzBox() {
    return button("blockPuzBox", {when(no(taken(Item::BlocksInset)), {send("blockPuzBox", 2)})});
}

}  // namespace

std::vector<View> views() {
    return {
        {"bg1", "", study()},
        {"zs1", "bg1", {offer(Item::IronRod)}},
        {"zs2", "bg1", {target("ceiling"), opensAtATap("lamp", Flag::LanternOpen)}},
        {"zs3", "bg1", {target("statue"), offer(Item::Stela)}},
        {"zs4", "bg1", {opensAtATap("jar", Flag::JarMoved)}},
        {"zs5", "bg1", {offer(Item::Watch)}},
        {"zs6", "zs5", {}},
        {"zs8", "zs5", {}},
        {"zs10", "bg1", {opensAtATap("book", Flag::BookOpen), openBlockPuzBox()}},
        {"zs11", "bg1", {}},
        {"zs12", "zs11", {}},
        {"zs13", "bg1", {}},
        {"zs14", "bg1", {leadsTo("hit4", "zs16"), when(Flag::MaskOff, {leadsTo("neckzoom", "zs17")})}},
        {"zs16", "zs14", {}},
        {"zs17", "bg1", {}},
        {"zs18", "bg1", {offer(Item::CatHead), offer(Item::FanInset)}},
        {"zs20", "zs18", {when(Flag::TrapdoorUnlocked, {backTo("bg1")})}},
        {"zs21", "bg1", {set(Flag::ClockSeen)}},
        // Only the wiring leads to the fan, and the eye then follows what it throws off.
        {"zs27", "bg1", {after(500ms, {go("zs28")})}},
        {"zs28", "bg1", {offer(Item::FanInset)}},
        {"zs29", "bg1", {}},
        {"zs30", "bg1", {wireWires()}},
        {"zs31", "bg1", {opensAtATap("sofa", Flag::SofaSearched)}},
        {"zs35", "bg1", {opensAtATap("starIronBox", Flag::StarBoxOpen, 3)}},
        {"zs39", "bg1", {button("eyeOfHorusModel", {eyeOfHorusPanelFunc()})}},

        {"bg2", "", cellar()},
        {"zs22", "bg2", {leadsTo("hit7", "zs23")}},
        {"zs23", "zs22", {target("guitarBoxLock")}},
        {"zs24",
         "bg2",
         {offer(Item::Shard1), offer(Item::Shard2), offer(Item::Shard3), offer(Item::Shard4),
          offer(Item::Shard5)}},
        {"zs25", "bg2", {}},
        {"zs32", "bg2", {}},
        {"zs33", "bg2", {}},
        {"zs34", "bg2", {opensAtATap("chessBox", Flag::ChessBoxOpen)}},
        {"zs36",
         "bg2",
         {leadsTo("hit10", "zs34"), button("hit11", {when(no(Flag::CubeBoxOpen), {go("zs37")})})}},
        {"zs37", "zs36", {}},
        {"zs42", "bg2", {leadsTo("exitWay", "zs43")}},
        {"zs43", "zs42", setUpExit()},
    };
}

}  // namespace level2
