/*
 * Builds the complete solution of level 4 as an ordered list of steps, each with a name, the taps
 * that lead to its place from home, and an act to do there. Acts for the puzzles read the state
 * back from clip frames instead of replaying fixed taps, so they work from whatever deal or
 * half-finished state they find. The public helpers at the end are shared with the tests, and
 * leave out a final wait so that the caller can measure what follows. Acts that have to see a lock
 * open wait for that themselves.
 */
#include "levels/level4/route.h"

#include <algorithm>

#include "levels/level4/progress.h"
#include "support/acts.h"

namespace level4 {
namespace {

using namespace std::chrono_literals;
using namespace support::acts;
using support::Play;
using Taps = std::vector<std::string>;

// Puts the way in before the given taps, so {"hitj1"} becomes hit9, hita1, hitj1. An empty list
// gives the room itself.
Taps inDarkRoom(Taps taps) {
    taps.insert(taps.begin(), {"hit9", "hita1"});
    return taps;
}

// This room lies behind the dark one, so its own taps go in first and the dark room's are put
// before them: {"hitk2"} becomes hit9, hita1, hitj4, hitk1, hitk2.
Taps inClockRoom(Taps taps) {
    taps.insert(taps.begin(), {"hitj4", "hitk1"});
    return inDarkRoom(std::move(taps));
}

// Seats are children of the ring's clip and turn with it, so this order does not depend on the
// rotation. Index 0 holds seat 1.
Tokens tokensOf(const Play& play, int ring) {
    Tokens tokens{};
    for (std::size_t i = 0; i < tokens.size(); ++i)
        tokens.at(i) = play.frame("rot" + std::to_string(ring) + ".s" + std::to_string(i + 1));
    return tokens;
}

/// The one of these, seat by seat, that is in the ring's facing seat.
int facing(const Play& play, int ring, const Tokens& tokens) {
    // Call this with the ring at rest, as value() needs a seat that really faces. Seats count from
    // 1 and the array from 0.
    const int seat = facingSeat(play.clip("rot" + std::to_string(ring)).pose().rotation).value();
    return tokens.at(static_cast<std::size_t>(seat - 1));
}

void openRings(Play& play) {
    seatTokens(play, {2, 1, 3, 4});
    // Settling comes before each look at the view, because the opening follows the last swap or
    // turn after a delay. The loop ends when the lock opens, so the clue has to have been seen
    // before.
    for (play.settle(); play.view() == "s13"; play.settle()) turnRing(play, 1);
}

void takeGems(Play& play) {
    for (const char* gem : {"object9", "object10", "object11", "object12"}) {
        // A gem that has been taken already cannot be tapped and is passed over, so the act also
        // works on a half-emptied clay.
        if (play.canTap(gem)) play.press({gem});
    }
}

/// Whichever gem is still in the bar.
Act setGem(std::string setting) {
    return [setting = std::move(setting)](Play& play) {
        // The first gem found is set and ends the act. On the plain route Turquoise goes first,
        // then Amber, Sapphire and Amethyst. With no gem in the bar nothing happens.
        for (const Item gem : {Item::Turquoise, Item::Amber, Item::Sapphire, Item::Amethyst}) {
            if (play.level().bar().holds(gem)) return play.use(gem, setting);
        }
    };
}

void openBarque(Play& play) {
    seatPassengers(play, {3, 1, 4, 2});
    play.settle();
}

void setClock(Play& play) {
    setNeedle(play, {1, 2, 3, 4});
    play.settle();
}

/// A player who has strayed has seen the beasts in some other order, so this tries them all.
void openBeasts(Play& play) {
    std::vector<int> order{1, 4, 2, 3};
    // Four plaques have 24 orders. next_permutation goes from the highest order round to the
    // lowest, so all are reached although the start is in the middle: {1, 4, 2, 3}, {1, 4, 3, 2},
    // {2, 1, 3, 4} and so on. The first is the one that fits the route as written.
    for (int tries = 0; tries < 24 && play.view() == "s32"; ++tries) {
        play.dial(order);
        std::ranges::next_permutation(order);
    }
}

}  // namespace

void turnRing(Play& play, int ring) {
    play.tap("puz.r" + std::to_string(ring));
    play.wait(1s);
}

// Each pass turns the gold ring by one seat and corrects the token that then faces the other ring.
// Say seats 1 and 2 hold 1 and 2 but should hold 2 and 1. At seat 1 the token due is still in the
// gold ring, so a spare goes in and 1 comes out. At seat 2 the 1 is at hand and replaces 2. When
// seat 1 comes round again, 2 replaces the spare.
void seatTokens(Play& play, const Tokens& wanted) {
    while (tokensOf(play, 1) != wanted) {
        turnRing(play, 1);
        const int due = facing(play, 1, wanted);
        if (facing(play, 1, tokensOf(play, 1)) == due) continue;
        // A token that sits wrongly in the gold ring leaves it for a spare, and comes back next time round.
        const bool atHand = std::ranges::count(tokensOf(play, 2), due) > 0;
        // Tokens above 4 are the spares. While the due token sits in the gold ring, at most three
        // of the wanted four can be in the other, so its four seats hold a spare and the search
        // below ends.
        const auto serves = [&](int token) { return atHand ? token == due : token > 4; };
        while (!serves(facing(play, 2, tokensOf(play, 2)))) turnRing(play, 2);
        play.tap("bt");
    }
}

void seatPassengers(Play& play, const std::vector<int>& order) {
    const auto seat = [](std::size_t index) { return "puzzleswap.s" + std::to_string(index + 1); };
    // Fills the seats from the left. Starting from 1 2 3 4 with {3, 1, 4, 2} wanted, the exchanges
    // give 3 2 1 4, then 3 1 2 4, then 3 1 4 2. The order must name passengers who are really
    // there, or the search runs past the last seat.
    for (std::size_t to = 0; to < order.size(); ++to) {
        std::size_t from = to;
        while (play.frame(seat(from)) != order[to]) ++from;
        for (const std::size_t index : {from, to}) {
            // Once the last exchange has solved the puzzle the seats go dead, so the remaining
            // taps are left out.
            if (play.canTap(seat(index))) play.tap(seat(index));
        }
    }
}

void setNeedle(Play& play, const std::vector<int>& zones) {
    for (const int zone : zones) play.drag("bigneedle", "hit" + std::to_string(zone));
}

// The order of the steps matters: an item is taken before it is used, and a clue such as "look
// into the basin" comes before the lock that depends on it. Steps with no taps are done at home or
// in an item's panel. Tests find steps by these names, so a renamed step has to be renamed there
// too.
support::Route route() {
    const Taps barque{"hit6", "hita3", "hita7"};
    return {4,
            {"hitkk1", "backbtn", "blue1", "blue3"},
            {
                {"meet the cat", {"hit7"}, {}},
                {"meet the hare", {"hit8"}, {}},
                {"take the crown", {"hit1"}, take(Item::Crown)},
                {"crown Thoth", {"hit2"}, use(Item::Crown, "hitobj1")},
                {"take the jug", {"hit3"}, take(Item::Jug)},
                {"fill the basin", {"hit4"}, use(Item::Jug, "hitobj2")},
                {"look into the basin", {"hit4", "zoomcup"}, {}},
                {"set the wheels", {"hit4", "numcup"}, dial({10, 1})},
                {"take the flint", {"hit4", "zoomcup"}, take(Item::Flint)},
                {"light the torch", {"hit5"}, use(Item::Flint, "hitobj3")},
                {"take the torch", {"hit5"}, take(Item::Torch)},

                {"light the bowl", inDarkRoom({}), use(Item::Torch, "hitobj4")},
                {"take the weight", inDarkRoom({"hitj1"}), take(Item::Weight)},
                {"take the hammer", inDarkRoom({"hitj1"}), take(Item::Hammer)},
                {"hang the weight", inClockRoom({"hitk2"}), use(Item::Weight, "hitobj5")},
                {"see the ring", inDarkRoom({"hitj5"}), {}},
                {"set the rings", inClockRoom({"hitk2", "zoompuz"}), openRings},
                {"take the key", inClockRoom({"hitk2"}), take(Item::Key)},
                {"unlock the chest", inDarkRoom({"hitj2", "hita2"}), use(Item::Key, "hitobj6")},
                {"lift the cover", inDarkRoom({"hitj2"}), press("boxclick")},
                {"take the clay", inDarkRoom({"hitj2"}), take(Item::Clay)},
                {"break the clay", {}, inPanelOf(Item::Clay, use(Item::Hammer, "hitobj7"))},
                {"take the gems", {}, inPanelOf(Item::Clay, takeGems)},

                {"set the first gem", barque, setGem("hitobj9")},
                {"set the second gem", barque, setGem("hitobj10")},
                {"set the third gem", barque, setGem("hitobj11")},
                {"set the last gem", barque, setGem("hitobj12")},
                {"see the barque", inClockRoom({"hitk4"}), {}},
                {"seat the passengers", barque, openBarque},
                {"take the scroll", {"hit6", "hita4"}, take(Item::Scroll)},
                {"read the scroll", {}, inPanelOf(Item::Scroll, press("clues1"))},
                {"set the clock", inClockRoom({"hitk1"}), setClock},
                {"take the broom", inDarkRoom({"hitj3"}), take(Item::Broom)},

                {"sweep the shrine", inClockRoom({"hitk3"}), use(Item::Broom, "hitobj8")},
                {"meet the hippo", inClockRoom({"hitk3", "zoomlevel"}), {}},
                {"set the measures", inClockRoom({"hitk5", "hita8"}), dial({3, 4, 2})},
                {"take the tablet", inClockRoom({"hitk5"}), take(Item::Tablet)},
                {"meet the scorpion", {}, inPanelOf(Item::Tablet, press("clues2"))},
                {"set the beasts", {"hit6", "hita6"}, openBeasts},
                {"take the star", {"hit6", "hita5"}, take(Item::Star)},
                {"open the coffin", {}, press("debox")},
                {"set the star", {"debox1"}, use(Item::Star, "hitobj13")},
                {"climb the stairs", {"debox1"}, press("way1")},
            }};
}

}  // namespace level4
