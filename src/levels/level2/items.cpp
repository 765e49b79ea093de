#include "levels/level2/tables.h"

namespace level2 {

using namespace rooms;

namespace {

UseRule cobraEye(Item eye, const std::string& socket, Flag filled) {
    const Action cobraFunc = when(bothEyesSet(), {ifPresent("cobra", {gotoFrame(2)}), advert()});
    return {.items = {eye},
            .target = socket,
            .sets = filled,
            .starts = socket,
            .then = {after(300ms, {cobraFunc})}};
}

/// The three stones are of one cut, so any of them fits any socket.
UseRule browStone(const std::string& socket, Flag filled) {
    const Action mummyHeadFunc = when(allStonesSet(), {once(Flag::MaskOff, {go("zs17")})});
    return {.items = {Item::SunStone, Item::FalconStone, Item::CobraStone},
            .target = socket,
            .sets = filled,
            .starts = socket,
            .then = {after(300ms, {mummyHeadFunc})}};
}

}  // namespace

std::vector<UseRule> uses() {
    return {
        // The study
        {.items = {Item::IronRod},
         .target = "ceiling",
         .sets = Flag::CeilingStruck,
         .starts = "ceiling",
         .then = {after(300ms, {set(Flag::CeilingFallen), showResultIn("bg1")})},
         .advert = true},
        {.items = {Item::CatHead},
         .target = "statue",
         .sets = Flag::CatMended,
         .starts = "statue",
         .then = {after(300ms, {go("zs1")})}},
        {.items = {Item::Matches},
         .target = "candle",
         .needs = panelOpen(),
         .sets = Flag::CandleLit,
         .starts = "panelMc4.candle",
         .advert = true},
        cobraEye(Item::LeftEye, "cobraLeftEye", Flag::LeftEyeSet),
        cobraEye(Item::RightEye, "cobraRightEye", Flag::RightEyeSet),
        browStone("stone1", Flag::Stone1Set),
        browStone("stone2", Flag::Stone2Set),
        browStone("stone3", Flag::Stone3Set),
        {.items = {Item::AnkhKey},
         .target = "basementLock",
         .sets = Flag::TrapdoorUnlocked,
         .starts = "basementLock"},
    };
}

std::vector<template_a::Container> containers() {
    return {
        {Item::Candle, taken(Item::SunStone)},
        {Item::Watch, taken(Item::LyreKey)},
        {Item::SofaBook, taken(Item::Label)},
    };
}

std::vector<template_a::ItemPanel> panels() {
    return {{Item::Candle}, {Item::Papyrus},  {Item::Stela}, {Item::Map},
            {Item::Watch},  {Item::SofaBook}, {Item::Label}};
}

Actions onSelect() {
    return {
        when(selected(Item::Papyrus), {set(Flag::PapyrusRead)}),
        when(selected(Item::Stela), {set(Flag::StelaRead)}),
        when(selected(Item::Map), {set(Flag::MapRead)}),
        when(selected(Item::Label), {set(Flag::LabelRead)}),
    };
}

Actions onClose() {
    return {
        iconFrame(Item::Candle, Flag::CandleLit, 3),
        iconFrame(Item::Watch, Flag::WatchSet, 2),
        iconFrame(Item::SofaBook, Flag::SofaBookOpen, 2),
    };
}

}  // namespace level2
