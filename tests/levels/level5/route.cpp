/*
 * Builds the walkthrough of level 5 as a list of named steps, each pairing the taps that lead to a
 * view with the act done there. The helpers ahead of the list put shared taps in front of a step's
 * own, or hold acts that need a loop, a wait or a choice made during play. Steps depend on the
 * ones before them: an item is taken before it is used, and the torch from the first step is
 * needed again to burn the mummy. The clock and knock helpers sit outside the unnamed namespace so
 * that other code can call them.
 */
#include "levels/level5/route.h"

#include "levels/level5/progress.h"
#include "support/acts.h"

namespace level5 {

using support::Play;
using support::Step;
using namespace support::acts;

namespace {

using Taps = std::vector<std::string>;

// Puts the two shared taps in front, so inCrypt({"hitj2"}) gives hit10, secndclick, hitj2. The
// list is taken by value, so the caller's own is left as it was.
Taps inCrypt(Taps taps) {
    taps.insert(taps.begin(), {"hit10", "secndclick"});
    return taps;
}

// Adds blue2 before handing over to inCrypt, which puts its taps ahead of that: onQuay({"hitk1"})
// gives hit10, secndclick, blue2, hitk1. Swapping the two would tap blue2 too early.
Taps onQuay(Taps taps) {
    taps.insert(taps.begin(), "blue2");
    return inCrypt(std::move(taps));
}

// The socket is chosen when the step runs, not when the route is built, because it depends on
// which sockets still answer. The star is captured by value, as the act outlives this call.
Act placesStar(Item star) {
    return inPanelOf(Item::StarBoard, [star](Play& play) {
        // Tries 18, 19 and 20 in turn and stops at the first that can be tapped. If none can, 21
        // is used without a check, so the loop always ends.
        int socket = 18;
        while (socket < 21 && !play.canTap("hitobj" + std::to_string(socket))) ++socket;
        play.use(star, "hitobj" + std::to_string(socket));
    });
}

// The clocks count up from 1 while the zones are read in order: clock 1 goes to zone 4, clock 2 to
// 3, clock 3 to 4 and clock 4 to 2. One settle at the end serves all four, since setClock does not
// wait.
void setClocks(Play& play) {
    int clock = 0;
    for (const int zone : {4, 3, 4, 2}) setClock(play, ++clock, zone);
    play.settle();
}

// Runs in the view where the eye was given, as its step has no taps and is marked to stay. It
// first lets that view come to rest, then waits again for the burning to end.
void burnMummy(Play& play) {
    play.settle();
    play.use(Item::Torch, "hitobj17");
    play.settle();
}

}  // namespace

// Both ends of the drag belong to the same clock: clock 2 and zone 3 drag puzzleda2.bigneedle to
// puzzleda2.hit3.
void setClock(Play& play, int clock, int zone) {
    const std::string name = "puzzleda" + std::to_string(clock);
    play.drag(name + ".bigneedle", name + ".hit" + std::to_string(zone));
}

// Builds a list of equal taps, so 4 gives "hands" four times and 0 gives no tap. The count must
// not be negative, as the cast would turn it into a huge size.
void knock(Play& play, int times) {
    play.press(Taps(static_cast<std::size_t>(times), "hands"));
}

support::Route route() {
    std::vector<Step> steps{
        {"take the torch", {"hit1"}, take(Item::Torch)},
        {"light the candle", {"hit3"}, use(Item::Torch, "hitobj1")},
        {"take the lotus", {"hit3"}, take(Item::Lotus)},
        {"lift the shutters", {"hit5"}, use(Item::Lotus, "hitobj4")},
        {"open the lotus lock", {"hit6", "hita2"}, dial({2, 1, 3, 4})},
        {"take the key", {"hit6"}, take(Item::Key)},
        {"unlock the chest", {"hit7", "hita1"}, use(Item::Key, "hitobj2")},
        {"open the chest", {"hit7"}, press("lock1")},
        {"take the honeycomb box", {"hit7"}, take(Item::HoneycombBox)},
        {"lift its lid", {}, inPanelOf(Item::HoneycombBox, press("woodbox"))},
        {"solve the honeycomb",
         {"hit8"},
         inPanelOf(Item::HoneycombBox, dial({7, 12, 13, 8, 6, 2, 1, 5, 3, 11, 4, 9, 10}))},
        {"take the crank", {}, inPanelOf(Item::HoneycombBox, take(Item::Crank))},
        {"fit the crank", {"hit9"}, use(Item::Crank, "hitobj5")},
        {"take the cog", {"hit2"}, take(Item::Cog)},
        {"fit the cog", {"hit4"}, use(Item::Cog, "hitobj3")},
        {"turn the cog", {"hit4"}, press("gearclick")},
        {"turn the crank", {"hit9"}, press("handrotate")},
        {"turn the crank again", {"hit9"}, press("handrotate1")},
        {"take the plate", {"hit4"}, take(Item::Plate)},
        {"take the sceptre", {"hit4", "stick1"}, take(Item::Sceptre)},
        {"open the door", {"hit10"}, use(Item::Sceptre, "hitobj6")},

        {"read the stela", onQuay({"hitk1"}), {}},
        {"take the knife", onQuay({"hitk2"}), take(Item::Knife)},
        {"take the red box", onQuay({"hitk5"}), take(Item::RedBox)},
        {"open the scarab lock", inCrypt({"hitj2", "hita3"}), dial({3, 4, 3, 2, 1, 3})},
        {"take the scarab", inCrypt({"hitj2"}), take(Item::Scarab)},
        {"give the scarab", {"hit11"}, use(Item::Scarab, "hitobj8")},
        {"take the star board", {"hit11"}, take(Item::StarBoard)},
        {"take the scroll", {"hit11"}, take(Item::Scroll)},
        {"read the scroll", {}, inPanelOf(Item::Scroll, press("clues1"))},
        {"open the pyramid lock", inCrypt({"hitj3", "hita4"}), dial({2, 3, 2, 2})},
        {"take the tally sticks", inCrypt({"hitj3"}), take(Item::TallySticks)},
        {"cut their cord", {}, inPanelOf(Item::TallySticks, use(Item::Knife, "hitobj9"))},
        {"open the diamond lock", onQuay({"hitk3", "hita5"}), dial({8, 7, 2, 5})},
        {"take the diamond", onQuay({"hitk3"}), take(Item::Diamond)},
        {"give the diamond", {"hit12"}, use(Item::Diamond, "hitobj10")},
        {"take the lioness's star", {"hit12"}, take(Item::LionessStar)},
        {"take the tablet", {"hit12"}, take(Item::Tablet)},
        {"read the tablet", {}, inPanelOf(Item::Tablet, press("cluesg"))},
        {"knock", {"hit13"}, [](Play& play) { knock(play, 4); }},
        {"take the disc", {"hit13", "zoomhand"}, take(Item::SteelDisc)},
        {"roll the stone", {"hit13", "zoomhand", "zoomhole"}, press("round1")},
        {"take the pedestal's star", {"hit13", "zoomhand", "zoomhole"}, take(Item::PedestalStar)},
        {"fit the disc", onQuay({"hitk4"}), use(Item::SteelDisc, "hitobj11")},
        {"uncover the clocks", onQuay({"hitk4"}), press("zoomround1")},
        {"read the mural", inCrypt({"hitj4"}), {}},
        {"set the clocks", onQuay({"hitk4", "zoomround"}), setClocks},
        {"take the eye", onQuay({"hitk4"}), take(Item::Eye)},

        {"fit the plate", inCrypt({"hitj1"}), use(Item::Plate, "hitobj7")},
        {"give the eye", {"hit14"}, use(Item::Eye, "hitobj12")},
        {"burn the mummy", {}, burnMummy, true},
        {"take the heart", inCrypt({"mum"}), take(Item::Heart)},
        {"give the heart", {"hit15"}, use(Item::Heart, "hitobj13")},
        {"take the ram's star", {"hit15"}, take(Item::RamStar)},
        {"take its other star", {"hit15"}, take(Item::SecondRamStar)},
        {"place a star", {}, placesStar(Item::SecondRamStar)},
        {"place a second star", {}, placesStar(Item::LionessStar)},
        {"place a third star", {}, placesStar(Item::RamStar)},
        {"place the last star", {}, placesStar(Item::PedestalStar)},
        {"take the crescent", {}, inPanelOf(Item::StarBoard, take(Item::Crescent))},
        {"give the crescent", {"hit16"}, use(Item::Crescent, "hitobj14")},
        {"take the fish", {"hit16"}, take(Item::Fish)},
        {"open the red box", {}, inPanelOf(Item::RedBox, use(Item::Fish, "hitobj15"))},
        {"take the oar", {}, inPanelOf(Item::RedBox, take(Item::Oar))},
        {"fit the oar", onQuay({"hitk6"}), use(Item::Oar, "hitobj16")},
        {"pull the oar", onQuay({"hitk6"}), press("boathand")},
        {"raise the gate", onQuay({"zoomship"}), press("escape1")},
    };
    // The steps are moved out, as the local list is not needed again.
    return {5, {"backbtn", "blue3", "blue1"}, std::move(steps)};
}

}  // namespace level5
