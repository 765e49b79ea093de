/*
 * Holds the full solution of level 3 as an ordered list of named steps, each with the presses that
 * lead to its place and the act to do there. Most acts come ready from support::acts; the rubies,
 * the light and the cobra need more than one plain action and get functions of their own. Steps
 * with no presses are done in the panel of an item from the bar, so they work from wherever the
 * player stands. The helpers for the light's walk are shared with the tests.
 */
#include "levels/level3/route.h"

#include "levels/level3/progress.h"
#include "support/acts.h"

namespace level3 {
namespace {

using support::Play;
using namespace support::acts;

/// Whichever ruby is still in the bar.
Act setRuby(std::string socket) {
    // The act runs long after setRuby has returned, so it owns its copy of the socket's name. The
    // ruby is chosen when the act runs: the first step finds the left one and uses it, the second
    // finds it gone and uses the right one.
    return [socket = std::move(socket)](Play& play) {
        play.use(play.level().bar().holds(Item::LeftRuby) ? Item::LeftRuby : Item::RightRuby, socket);
    };
}

void walkTheLight(Play& play) {
    pressCells(play, {1});  // Off the walk, which sends home a light that was left half way.
    pressCells(play, tabletsWalk());
    // The taps let no time pass, so the box still needs time to open before the next step takes
    // the pot.
    play.settle();
}

// One step for both items, because the cobra stays charmed for only 3 s after the pipe. The basket
// has its own target, and used on the pipe's target it catches nothing.
void catchTheCobra(Play& play) {
    play.use(Item::Pipe, "hitobj12");
    play.use(Item::Basket, "hitobj13");
}

}  // namespace

// Taps without waiting, so a caller can check what happens right after the last cell; 9 becomes
// "puz.r9".
void pressCells(Play& play, const std::vector<int>& cells) {
    for (const int cell : cells) play.tap("puz.r" + std::to_string(cell));
}

// The order matters and repeats must stay: 12, 8, 7, 6, 5 and 9 are each crossed twice. The light
// starts at home on 13, and each press moves it by 1 or 4, to a neighbour in rows of four: 13 to 9
// is one row, 5 to 6 one column. The last press brings it home again.
std::vector<int> tabletsWalk() {
    return {9, 5, 6, 10, 14, 15, 11, 7, 8, 12, 16, 12, 8, 7, 6, 5, 9, 13};
}

// The order of the steps is part of the solution. Items are taken before they are used, and clues
// are read before their locks are dialled, as with the scroll and the altar or the linen and the
// white cupboard. The ankh is set last because it ends the level. Tests look steps up by name, so
// a renamed step must be renamed there too.
support::Route route() {
    return {3,
            {"backbtn", "pre_btn"},
            {
                {"take the scroll", {"hit1"}, take(Item::Scroll)},
                {"read the scroll", {}, inPanelOf(Item::Scroll, press("clues1"))},
                {"open the altar", {"hit2", "hita1", "hita3"}, dial({1, 5, 3, 2, 2, 5, 6, 4, 7})},
                {"take the amulet", {"hit2", "hita1"}, take(Item::EyeAmulet)},
                {"set the amulet", {"hit3"}, use(Item::EyeAmulet, "hitobj1")},
                {"take the coin", {"hit3"}, take(Item::Coin)},
                {"set the coin", {"hit4"}, use(Item::Coin, "hitobj2")},
                {"turn the coin", {"hit4"}, press("coinrot")},
                {"open the chest", {"nxt_btn", "hitj1", "hita4"}, dial({1, 2, 3, 4})},
                {"take the pot box", {"nxt_btn", "hitj1"}, take(Item::PotBox)},
                {"take the knife", {"nxt_btn", "hitj1"}, take(Item::Knife)},

                {"take the bundle", {"nxt_btn", "hitj2"}, take(Item::Bundle)},
                {"cut the cord", {}, inPanelOf(Item::Bundle, use(Item::Knife, "hitobj3"))},
                {"take the torch", {}, inPanelOf(Item::Bundle, take(Item::Torch))},
                {"light the lamps", {"nxt_btn", "hitj3"}, use(Item::Torch, "hitobj4")},
                {"look at the lamps", {"nxt_btn", "hitj3"}, press("zoom1")},
                {"open the red cupboard", {"nxt_btn", "hitj4", "hita5"}, dial({4, 1, 2, 3})},
                {"take the crank", {"nxt_btn", "hitj4"}, take(Item::Crank)},
                {"take the tablet", {"nxt_btn", "hitj4"}, take(Item::Tablet)},

                {"take the crank box", {"nxt_btn", "hitj5"}, take(Item::CrankBox)},
                {"take the mallet", {"nxt_btn", "hitj5"}, take(Item::Mallet)},
                {"fit the crank", {}, inPanelOf(Item::CrankBox, use(Item::Crank, "hitobj5"))},
                {"turn the crank", {}, inPanelOf(Item::CrankBox, press("handclick"))},
                {"lift the cloth", {}, inPanelOf(Item::CrankBox, press("handclick1"))},
                {"take the sun stone", {}, inPanelOf(Item::CrankBox, take(Item::SunStone))},
                {"open the pot box", {}, inPanelOf(Item::PotBox, press("boxes1"))},
                {"set the sun stone", {}, inPanelOf(Item::PotBox, use(Item::SunStone, "hitobj6"))},
                {"read the tablet", {}, inPanelOf(Item::Tablet, press("clue1"))},
                {"walk the light", {}, inPanelOf(Item::PotBox, walkTheLight)},
                {"take the sealed pot", {}, inPanelOf(Item::PotBox, take(Item::SealedPot))},
                {"break the pot", {}, inPanelOf(Item::SealedPot, use(Item::Mallet, "hitobj7"))},
                {"take the lotus", {}, inPanelOf(Item::SealedPot, take(Item::Lotus))},

                {"set the lotus", {"nxt_btn", "hitj6"}, use(Item::Lotus, "hitobj8")},
                {"lift the lid", {"nxt_btn", "hitj6"}, press("hitpot")},
                {"take the ankh", {"nxt_btn", "hitj6"}, take(Item::Ankh)},
                {"take the linen", {"nxt_btn", "hitj6"}, take(Item::Linen)},
                {"unfold the linen", {}, inPanelOf(Item::Linen, press("butclue"))},
                {"open the white cupboard", {"nxt_btn", "hitj7", "hita6"}, dial({1, 3, 2, 4})},
                {"take the scarab", {"nxt_btn", "hitj7"}, take(Item::Scarab)},
                {"set the scarab", {"nxt_btn", "hitj8"}, use(Item::Scarab, "hitobj16")},
                {"take the moon", {"nxt_btn", "hitj8"}, take(Item::Moon)},

                {"set the moon", {"hit3"}, use(Item::Moon, "hitobj9")},
                {"take the left ruby", {"hit3"}, take(Item::LeftRuby)},
                {"take the right ruby", {"hit3"}, take(Item::RightRuby)},
                {"set the left eye", {"hit5", "hita7"}, setRuby("hitobj10")},
                {"set the right eye", {"hit5", "hita7"}, setRuby("hitobj11")},
                {"take the pipe", {"hit5"}, take(Item::Pipe)},
                {"take the basket", {"nxt_btn", "hitj7"}, take(Item::Basket)},
                {"open the gate", {"hit2", "hita2"}, press("door1")},
                {"catch the cobra", {"hit2", "hita2"}, catchTheCobra},
                {"set the egg", {"nxt_btn", "hitj9"}, use(Item::Egg, "hitobj14")},
                {"set the ankh", {"nxt_btn", "hitj9"}, use(Item::Ankh, "hitobj15")},
            }};
}

}  // namespace level3
