/*
 * Lists what each item can be used on and how the items' panels look. A use sets its flag and
 * starts a clip, whose frames in props() carry the rest; the same flag later lets restores() or a
 * panel's icon show the result.
 */
#include "levels/level4/gems.h"
#include "levels/level4/progress.h"
#include "levels/level4/tables.h"

namespace level4 {

using namespace rooms;

// A rule that blocks relies on props() to unblock when its clip comes to rest: coffeecup on 3,
// firestick on 5, and bigbox only after the change to s14.
std::vector<UseRule> uses() {
    // clang-format off
    return joined<UseRule>({gemUses(), {
        {.items = {Item::Crown}, .target = "hitobj1", .sets = Flag::ThothCrowned, .starts = "man1.statue1",
         .advert = true},
        {.items = {Item::Jug}, .target = "hitobj2", .sets = Flag::BasinFilled, .starts = "coffeecup",
         .blocks = true},
        {.items = {Item::Flint}, .target = "hitobj3", .sets = Flag::TorchLit, .starts = "firestick",
         .blocks = true},
        {.items = {Item::Torch}, .target = "hitobj4", .sets = Flag::BowlLit, .starts = "light1",
         .then = {as("blacklayer", {dispel()})}},
        {.items = {Item::Weight}, .target = "hitobj5", .sets = Flag::WeightHung, .starts = "walls",
         .blocks = true, .advert = true},
        {.items = {Item::Key}, .target = "hitobj6", .sets = Flag::ChestUnlocked, .starts = "bigbox",
         .blocks = true},
        {.items = {Item::Hammer}, .target = "hitobj7", .sets = Flag::ClayBroken, .starts = "panel1_mc.redstone",
         .blocks = true},
        {.items = {Item::Broom}, .target = "hitobj8", .sets = Flag::SandSwept, .starts = "sand1",
         .blocks = true},
        {.items = {Item::Star}, .target = "hitobj13", .sets = Flag::StarSet, .starts = "escapeway",
         .blocks = true},
    }});
    // clang-format on
}

// Icon frames match the props' end states: clay shows 5, where redstone offers its gems. Its extra
// condition holds once all four are taken.
std::vector<template_b::ItemPanel> panels() {
    return {
        {Item::Clay,
         {iconFrame(Item::Clay, Flag::ClayBroken, 5)},
         all({taken(Item::Turquoise), taken(Item::Amber), taken(Item::Sapphire), taken(Item::Amethyst)})},
        {Item::Scroll, {iconFrame(Item::Scroll, Flag::ScrollRead, 2)}},
        {Item::Tablet, {iconFrame(Item::Tablet, Flag::TabletRead, 2)}},
    };
}

}  // namespace level4
