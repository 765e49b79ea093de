/*
 * Builds two of the level's tables. The first lists the props, each with a name, the views it
 * belongs to and what happens at its numbered frames. The second pairs props and hot spots with
 * the progress flags that decide how they stand. The two share frame numbers: "firestick" steps
 * through 2 to 4 and offers the hammer at 4, and its restore entry names 4 as well. When a prop's
 * frames change, its restore entry has to change with them.
 */
#include "levels/level6/tables.h"

namespace level6 {

using namespace rooms;
using namespace rooms::template_b;

namespace {

// Frames 2 to 7 are stepped through, and 7 waits for the button, which records the flag before
// moving on to 8. The way to "s12" is listed at both 7 and 8, so it stays open once the coffin is.
// The restore entries for "hitknife" name these same two resting frames.
Prop shrine() {
    return {"hitknife",
            {"bg1", "s11"},
            {steps(2, 7),
             at(7, {unblock(), leadsTo("zoombox", "s12"),
                    button("zoombox1", {set(Flag::CoffinOpened), gotoFrame(8)})}),
             at(8, {leadsTo("zoombox3", "s22"), leadsTo("zoomboxs", "s12")})}};
}

/// It can be pressed from the room too, which must then be set up again for the portcullis to go.
Prop starButton() {
    // The delayed result belongs to frame 2. The restore entry names 3, past that frame.
    return {"button1",
            {"bg1", "s3"},
            {opensBy("buttons", Flag::StarPressed), at(2, {after(200ms, {showResultIn("bg1")})})}};
}

/// There is no level to open after this one, so its end stores nothing.
Prop sunDoor() {
    // The click at frame 2 sets the flag and starts the steps from 3 to 7. The restore entry for
    // that flag names 7, where the way out can be pressed, so the steps in between are left out.
    return {"vill",
            {"bg1"},
            {at(2, {button("villclick", {set(Flag::DoorOpened), gotoFrame(3)})}), steps(3, 7),
             at(7, {unblock(), button("escape1", {gotoFrame(8)})}),
             at(8, {hideOptions(), endLevel({tweeningFunc(), scoreFunc()})})}};
}

}  // namespace

std::vector<Prop> props() {
    // Not const, since the loop below still appends to it.
    std::vector<Prop> table{
        {"firestick", {"s4"}, {steps(2, 4), at(4, {unblock(), offer(Item::Hammer)})}},
        {"pots", {"s5"}, {steps(2, 3), at(3, {unblock(), offer(Item::Papyrus)})}},
        {"piller", {"s8"}, {steps(2, 9), at(9, {unblock(), offer(Item::Blade)})}},
        {"handlecup", {"s43"}, {at(2, {offer(Item::Hilt)})}},
        {"bottles", {"s15"}, {at(2, {unblock(), offer(Item::Crank)})}},
        {"chaincup", {"s16"}, {steps(2, 3), at(3, {unblock(), offer(Item::Cat)})}},
        {"toys", {"s18"}, {at(3, {offer(Item::Chest)})}},
        {"mummy", {"s22"}, {steps(2, 4), at(4, {unblock(), offer(Item::Pyramid), offer(Item::Capstone)})}},
        shrine(),
        starButton(),
        sunDoor(),

        // In the item panels.
        {"keys", {}, {opensBy("keys1", Flag::PapyrusUnrolled)}},
        {"panel2_mc", {}, {at(1, {target("hitobj4")})}},
        {"knife", {}, {steps(2, 3), at(3, {unblock(), offer(Item::Dagger)})}},
        {"panel3_mc", {}, {at(1, {target("hitobj7")})}},
        {"suitecase", {}, {steps(2, 4), at(4, {unblock(), offer(Item::Cartouche)})}},
        {"box", {}, {opensBy("boxclick", Flag::CartoucheOpened), at(2, {offer(Item::Scarab)})}},
        {"panel5_mc", {}, {at(1, {target("hitobj13")})}},
        {"target1", {}, {at(2, {offer(Item::Sun)})}},
    };
    for (const Setting& setting : kSettings) {
        // The four stones behave alike, so their props come from kSettings: "bottles.z1" to
        // "bottles.z4", all in "s15". Their last frame, 6, is the one restores() uses for them.
        table.push_back({setting.stone, {"s15"}, {steps(2, 6), at(6, {unblock(), bringBack(Item::Stones)})}});
    }
    return table;
}

std::vector<Restore> restores() {
    // A prop with two resting stages has an entry for each, the earlier first: "toys" at 2 and
    // then 3, "vill" at 2 and then 7. "bottles" depends on four flags at once, through
    // allStonesSet().
    std::vector<Restore> table{
        restore("firestick", Flag::FireLit, 4),       restore("pots", Flag::JarBroken, 4),
        restore("piller", Flag::PlasterBroken, 9),    hiddenOnce("torchzoom", taken(Item::Torch)),

        restore("chartFan", Flag::ChartSeen, 2),      restore("stelaVeil", Flag::StelaSeen, 2),

        hiddenOnce("hita1", Flag::Opensymbol),        restore("handlecup", Flag::Opensymbol, 2),

        restore("hitknife", Flag::StrapsCut, 7),      restore("hitknife", Flag::CoffinOpened, 8),
        restore("mummy", Flag::ScarabSet, 4),

        hiddenOnce("hit10", Flag::Openzoomsymbol),    hiddenOnce("wall2", Flag::Openzoomsymbol),
        hiddenOnce("jet2", Flag::Openzoomsymbol),     hiddenOnce("jet3", Flag::Openzoomsymbol),
        hiddenOnce("slabzoom", Flag::Openzoomsymbol), restore("bottles", allStonesSet(), 2),
        restore("chaincup", Flag::CageRaised, 3),

        hiddenOnce("hita3", Flag::Opentoys),          restore("toys", Flag::CatReturned, 2),
        restore("toys", Flag::Opentoys, 3),

        hiddenOnce("hita2", Flag::Openstar),          restore("starpuz", Flag::Openstar, 2),
        restore("button1", Flag::StarPressed, 3),     hiddenOnce("wall1", Flag::StarPressed),
        hiddenOnce("jet1", Flag::StarPressed),        restore("vill", Flag::SunSet, 2),
        restore("vill", Flag::DoorOpened, 7),
    };
    for (const Setting& setting : kSettings) table.push_back(restore(setting.stone, setting.filled, 6));
    return table;
}

}  // namespace level6
