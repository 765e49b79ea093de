/*
 * Says which item works on which target in level 5, and how the icons of opened items follow their
 * progress. A rule sets its flag and starts a clip, and the frame scripts in props() and
 * mummyProps() take over from there. A rule with `.blocks` therefore counts on a script further
 * along that chain to call unblock(). The flags set here are read again by the panels, the locks
 * and the restores.
 */
#include <array>

#include "levels/level5/tables.h"

namespace level5 {

using namespace rooms;
using namespace rooms::template_b;

namespace {

// In socket order: both functions below index it with the socket number less one. A flag tells
// that its socket is filled, not which star is in it.
constexpr std::array kStarsPlaced{Flag::Star1Placed, Flag::Star2Placed, Flag::Star3Placed, Flag::Star4Placed};

/// Any star fits any socket, and the fourth brings out the moon.
UseRule starInSocket(std::size_t socket) {
    // Tested inside the delayed action, after this rule's own flag is set, so the sockets may be
    // filled in any order and whichever is last finds all four flags set.
    const Condition full = all({kStarsPlaced.begin(), kStarsPlaced.end()});
    // Sockets count from 1. Socket 3 gives target hitobj20, flag Star3Placed and clip stars.z3.
    // With 0 or 5, at() throws std::out_of_range. The targets must match hitobj18 to hitobj21,
    // which panel6_mc registers in props().
    return {.items = {Item::LionessStar, Item::PedestalStar, Item::RamStar, Item::SecondRamStar},
            .target = "hitobj" + std::to_string(17 + socket),
            .sets = kStarsPlaced.at(socket - 1),
            .starts = "stars.z" + std::to_string(socket),
            .then = {after(300ms, {when(full, {send("stars", 2), advert()})})}};
}

// Shows one filled socket on the board's icon. As each socket has an action of its own, any
// mixture of filled and empty ones comes out right.
Action starOnIcon(std::size_t socket) {
    return when(kStarsPlaced.at(socket - 1), {send("obj13.z" + std::to_string(socket), 2)});
}

}  // namespace

// Each torch rule keeps the torch only while the other job is undone. If the candle is lit first,
// MummyBurnt is still unset and the torch is kept; burning the mummy then finds CandleLit set and
// uses it up. The reverse order works alike, because neither rule tests the flag it sets itself.
std::vector<UseRule> uses() {
    // Where `.frame` is given it must agree with the clip's script. Frame 29 of mummyss lies just
    // past the loop that frame 28 sends back to 2, and starts the steps to 30; frame 3 of manstar1
    // is where its script unblocks and offers the fish.
    return {
        // The torch serves twice. While it is at work it leaves its slot empty, and the prop brings it back.
        {.items = {Item::Torch},
         .target = "hitobj1",
         .sets = Flag::CandleLit,
         .starts = "candle",
         .blocks = true,
         .keepsItem = no(Flag::MummyBurnt),
         .then = {putAway(Item::Torch)}},
        {.items = {Item::Torch},
         .target = "hitobj17",
         .sets = Flag::MummyBurnt,
         .starts = "mummyss",
         .frame = 29,
         .blocks = true,
         .keepsTarget = true,
         .keepsItem = no(Flag::CandleLit),
         .then = {putAway(Item::Torch)}},

        {.items = {Item::Key},
         .target = "hitobj2",
         .sets = Flag::ChestUnlocked,
         .starts = "puzbox",
         .blocks = true,
         .advert = true},
        {.items = {Item::Cog},
         .target = "hitobj3",
         .sets = Flag::CogFitted,
         .starts = "gndfloor",
         .advert = true},
        {.items = {Item::Lotus},
         .target = "hitobj4",
         .sets = Flag::LotusFitted,
         .starts = "symbolcup",
         .blocks = true},
        {.items = {Item::Crank}, .target = "hitobj5", .sets = Flag::CrankFitted, .starts = "handlefix"},
        {.items = {Item::Sceptre},
         .target = "hitobj6",
         .sets = Flag::DoorOpen,
         .starts = "secndbg",
         .blocks = true,
         .advert = true},
        {.items = {Item::Plate},
         .target = "hitobj7",
         .sets = Flag::PlateFitted,
         .starts = "platefit",
         .blocks = true},
        {.items = {Item::Scarab},
         .target = "hitobj8",
         .sets = Flag::ScarabGiven,
         .starts = "manx",
         .blocks = true},
        {.items = {Item::Knife},
         .target = "hitobj9",
         .sets = Flag::CordCut,
         .starts = "woods",
         .blocks = true},
        {.items = {Item::Diamond},
         .target = "hitobj10",
         .sets = Flag::DiamondGiven,
         .starts = "many",
         .blocks = true,
         .advert = true},
        {.items = {Item::SteelDisc}, .target = "hitobj11", .sets = Flag::DiscFitted, .starts = "steelfix"},
        {.items = {Item::Eye},
         .target = "hitobj12",
         .sets = Flag::EyeGiven,
         .starts = "symbolman1",
         .advert = true},
        {.items = {Item::Heart},
         .target = "hitobj13",
         .sets = Flag::HeartGiven,
         .starts = "manstone1",
         .blocks = true},
        {.items = {Item::Crescent},
         .target = "hitobj14",
         .sets = Flag::CrescentGiven,
         .starts = "manstar1",
         .frame = 3,
         .blocks = true},
        {.items = {Item::Fish},
         .target = "hitobj15",
         .sets = Flag::FishFitted,
         .starts = "redbox",
         .blocks = true},
        {.items = {Item::Oar},
         .target = "hitobj16",
         .sets = Flag::OarFitted,
         .starts = "boat2",
         .advert = true},

        starInSocket(1),
        starInSocket(2),
        starInSocket(3),
        starInSocket(4),
    };
}

/// The three clues leave the bar when their puzzles are solved, not at a close.
std::vector<ItemPanel> panels() {
    // The last value, where there is one, is the condition for the item to leave: the honeycomb
    // box goes once the crank has been taken out of it. The scroll and the tally sticks are
    // consumed by their dial locks instead, and the tablet by frame 3 of manhand1. Icon frames
    // stand in order of progress, as LidOff is still set when OpenPuzzle asks for frame 3.
    return {
        {Item::HoneycombBox,
         {iconFrame(Item::HoneycombBox, Flag::LidOff, 2), iconFrame(Item::HoneycombBox, Flag::OpenPuzzle, 3)},
         taken(Item::Crank)},
        {Item::Scroll, {iconFrame(Item::Scroll, Flag::ScrollRead, 2)}},
        {Item::TallySticks, {iconFrame(Item::TallySticks, Flag::CordCut, 6)}},
        {Item::Tablet, {iconFrame(Item::Tablet, Flag::TabletRead, 6)}},
        {Item::RedBox, {iconFrame(Item::RedBox, Flag::FishFitted, 5)}, taken(Item::Oar)},
        {Item::StarBoard,
         {starOnIcon(1), starOnIcon(2), starOnIcon(3), starOnIcon(4)},
         taken(Item::Crescent)},
    };
}

}  // namespace level5
