/*
 * Says what each item of level 6 does when used, and how the icons of items that open or change
 * keep pace. The rules for the four stones are generated from kSettings, the others written out. A
 * stone's rule sets its flag, redraws the stones' icon from all four flags and, after a pause,
 * checks whether the plinth should open.
 */
#include "levels/level6/tables.h"

namespace level6 {

using namespace rooms;

namespace {

/// The stones' icon holds only the stones still to be set. Frame 1 shows all four, and each jar that has its
/// stone adds its own bit (the first jar 1, the second 2, the third 4, the fourth 8), whatever the order.
Action showStonesLeft() {
    return [](const Context& c) {
        int frame = 1;
        int bit = 1;
        // With the first and third stones set, the frame is 1 + 1 + 4 = 6; with all four set it is
        // 16. The order of kSettings decides which bit a jar gets, so reordering it would show the
        // wrong stones.
        for (const Setting& setting : kSettings) {
            if (c.level.isSet(setting.filled)) frame += bit;
            bit *= 2;
        }
        c.level.bar().icon(Item::Stones).gotoFrame(frame);
    };
}

/// The stones leave the bar while one of them is being set, and for good once the last has opened the plinth.
UseRule stoneIn(const Setting& setting) {
    // Consuming the stones is left to this list because the rule itself keeps them even for the
    // last one.
    const Actions openPlinth{send("bottles", 2), consume(Item::Stones), advert()};
    // The flag is set by the rule before its icon is redrawn, so the stone just used is already
    // missing from it. The test for all four waits with the delay and does not depend on which jar
    // came last.
    return {
        .items = {Item::Stones},
        .target = setting.target,
        .sets = setting.filled,
        .starts = setting.stone,
        .blocks = true,
        .keepsItem = always(),
        .then = {putAway(Item::Stones), showStonesLeft(), after(500ms, {when(allStonesSet(), openPlinth)})}};
}

}  // namespace

// The hammer serves twice, in either order: each of its rules keeps it only while the other's flag
// is unset, so the second blow uses it up. Breaking the jar also hides `backbtn`, which design()
// shows again when the papyrus is taken; without that the player could not go back.
std::vector<UseRule> uses() {
    std::vector<UseRule> rules{
        {.items = {Item::Torch},
         .target = "hitobj1",
         .sets = Flag::FireLit,
         .starts = "firestick",
         .blocks = true},
        {.items = {Item::Hammer},
         .target = "hitobj2",
         .sets = Flag::JarBroken,
         .starts = "pots",
         .blocks = true,
         .keepsItem = no(Flag::PlasterBroken),
         .then = {hide("backbtn")},
         .advert = true},
        {.items = {Item::Hammer},
         .target = "hitobj3",
         .sets = Flag::PlasterBroken,
         .starts = "piller",
         .blocks = true,
         .keepsItem = no(Flag::JarBroken)},
        {.items = {Item::Hilt},
         .target = "hitobj4",
         .sets = Flag::HiltFitted,
         .starts = "knife",
         .blocks = true},
        {.items = {Item::Dagger},
         .target = "hitobj5",
         .sets = Flag::StrapsCut,
         .starts = "hitknife",
         .blocks = true},
        {.items = {Item::Crank},
         .target = "hitobj6",
         .sets = Flag::CageRaised,
         .starts = "chaincup",
         .blocks = true,
         .advert = true},
        {.items = {Item::Key},
         .target = "hitobj7",
         .sets = Flag::ChestUnlocked,
         .starts = "suitecase",
         .blocks = true,
         .advert = true},
        {.items = {Item::Scarab},
         .target = "hitobj8",
         .sets = Flag::ScarabSet,
         .starts = "mummy",
         .blocks = true,
         .advert = true},
        {.items = {Item::Capstone}, .target = "hitobj13", .sets = Flag::PyramidCrowned, .starts = "target1"},
        {.items = {Item::Cat}, .target = "hitobj14", .sets = Flag::CatReturned, .starts = "toys"},
        {.items = {Item::Sun}, .target = "hitobj15", .sets = Flag::SunSet, .starts = "vill", .advert = true},
    };
    // Added in a loop so that the rules and the icon's bits come from the same table.
    for (const Setting& setting : kSettings) rules.push_back(stoneIn(setting));
    return rules;
}

std::vector<template_b::ItemPanel> panels() {
    // An item with a last value leaves once what it held or became is taken: the chest gives the
    // cartouche, and the cartouche the scarab. The stones have no entry, as showStonesLeft() looks
    // after their icon.
    return {
        {Item::Papyrus, {when(Flag::PapyrusUnrolled, {send("keys", 1)})}},
        {Item::Blade, {iconFrame(Item::Blade, Flag::HiltFitted, 3)}, taken(Item::Dagger)},
        {Item::Chest, {iconFrame(Item::Chest, Flag::ChestUnlocked, 4)}, taken(Item::Cartouche)},
        {Item::Cartouche, {iconFrame(Item::Cartouche, Flag::CartoucheOpened, 2)}, taken(Item::Scarab)},
        {Item::Pyramid, {iconFrame(Item::Pyramid, Flag::PyramidCrowned, 2)}, taken(Item::Sun)},
    };
}

}  // namespace level6
