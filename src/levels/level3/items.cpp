/*
 * Says what each item does when used, how the icons of item panels follow progress, and what
 * picking things up sets off. A use rule joins an item to a target, and may set a flag and start a
 * clip. The panels and the pick-up actions then read those flags, so a flag renamed or dropped in
 * one table affects the others.
 */
#include "levels/level3/progress.h"
#include "levels/level3/tables.h"

namespace level3 {
namespace {

using namespace rooms;

/// Either ruby fits either socket, and the second steps back to show the whole cockroach.
UseRule rubyIn(std::string socket, Flag sets, const std::string& eye) {
    // The eye's clip path is built here, so eye1 gives cokroach1.cokroach2.eye1. The test for both
    // eyes waits 300 ms and fails after the first ruby, so the order of the rubies and sockets
    // makes no difference.
    return {.items = {Item::LeftRuby, Item::RightRuby},
            .target = std::move(socket),
            .sets = sets,
            .starts = "cokroach1.cokroach2." + eye,
            .then = {after(300ms, {when(bothEyesSet(), {go("s25"), advert()})})}};
}

}  // namespace

// Fields left out keep their defaults, and those given must stay in the order in which UseRule
// declares them, or the initializer does not compile. The pipe and the basket both act on
// snake1.yellowegg, with frames 3 and 6. The pipe is always kept and sets no flag, while the
// basket gives the egg that hitobj14 then takes.
std::vector<UseRule> uses() {
    // clang-format off
    return {
        {.items = {Item::EyeAmulet}, .target = "hitobj1", .sets = Flag::AmuletSet, .starts = "eyebox",
         .blocks = true, .advert = true},
        {.items = {Item::Coin}, .target = "hitobj2", .sets = Flag::CoinSet, .starts = "coinstand"},
        {.items = {Item::Knife}, .target = "hitobj3", .sets = Flag::CordCut, .starts = "panel2_mc.sticks",
         .blocks = true},
        {.items = {Item::Torch}, .target = "hitobj4", .sets = Flag::LampsLit, .starts = "lights",
         .blocks = true},
        {.items = {Item::Crank}, .target = "hitobj5", .sets = Flag::CrankFitted, .starts = "panel3_mc.boxs",
         .blocks = true},
        {.items = {Item::SunStone}, .target = "hitobj6", .sets = Flag::SunStoneSet,
         .starts = "panel5_mc.potbox", .frame = 3, .keepsTarget = true, .advert = true},
        {.items = {Item::Mallet}, .target = "hitobj7", .sets = Flag::PotBroken, .starts = "panel6_mc.pots",
         .blocks = true},
        {.items = {Item::Lotus}, .target = "hitobj8", .sets = Flag::LotusSet, .starts = "yellowpot"},
        {.items = {Item::Moon}, .target = "hitobj9", .sets = Flag::MoonSet, .starts = "eyebox", .frame = 8,
         .blocks = true, .keepsTarget = true},
        rubyIn("hitobj10", Flag::LeftEyeSet, "eye1"),
        rubyIn("hitobj11", Flag::RightEyeSet, "eye2"),
        {.items = {Item::Pipe}, .target = "hitobj12", .starts = "snake1.yellowegg", .frame = 3,
         .keepsTarget = true, .keepsItem = always()},
        {.items = {Item::Basket}, .target = "hitobj13", .starts = "snake1.yellowegg", .frame = 6,
         .keepsTarget = true, .then = {give(Item::Egg)}},
        {.items = {Item::Egg}, .target = "hitobj14", .sets = Flag::EggSet, .starts = "escapeway",
         .blocks = true, .advert = true},
        {.items = {Item::Ankh}, .target = "hitobj15", .sets = Flag::AnkhSet, .starts = "escapeway",
         .frame = 4, .blocks = true, .keepsTarget = true, .then = {hideOptions()}},
        {.items = {Item::Scarab}, .target = "hitobj16", .sets = Flag::ScarabSet, .starts = "movecup",
         .blocks = true, .keepsTarget = true, .advert = true},
    };
    // clang-format on
}

// Icon frames rise with progress, and the later stages come last: the crank box shows 3, 6 and
// then 7. The closing condition, where there is one, waits for the next item in a chain: the crank
// box for the sun stone, the pot box for the sealed pot, and the sealed pot for the lotus.
std::vector<template_b::ItemPanel> panels() {
    return {
        {Item::Scroll, {iconFrame(Item::Scroll, Flag::ScrollRead, 2)}},
        {Item::Bundle, {iconFrame(Item::Bundle, Flag::CordCut, 3)}, taken(Item::Torch)},
        {Item::CrankBox,
         {iconFrame(Item::CrankBox, Flag::CrankFitted, 3), iconFrame(Item::CrankBox, Flag::CrankTurned, 6),
          iconFrame(Item::CrankBox, Flag::ClothLifted, 7)},
         taken(Item::SunStone)},
        {Item::Tablet, {iconFrame(Item::Tablet, Flag::TabletRead, 2)}},
        {Item::PotBox,
         {iconFrame(Item::PotBox, Flag::PotBoxOpened, 2), iconFrame(Item::PotBox, Flag::SunStoneSet, 3),
          iconFrame(Item::PotBox, Flag::Openboxes, 4)},
         taken(Item::SealedPot)},
        {Item::SealedPot, {iconFrame(Item::SealedPot, Flag::PotBroken, 4)}, taken(Item::Lotus)},
        {Item::Linen, {iconFrame(Item::Linen, Flag::LinenRead, 2)}},
    };
}

// Both conditions stay true once met, so each is paired with a once flag; without it every later
// pick-up would send the eyebox to frame 7 or move the player to s25 again.
Actions onPickUp() {
    return {
        when(taken(Item::Coin), {once(Flag::MoonHollowBared, {send("eyebox", 7)})}),
        when(bothEyesSet(), {once(Flag::LedToCockroach, {go("s25")})}),
    };
}

}  // namespace level3
