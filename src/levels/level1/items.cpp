#include "levels/level1/progress.h"
#include "levels/level1/tables.h"

namespace level1 {

using namespace rooms;

namespace {

/// The level's own step, so that it comes even if the player has turned away from the body.
Action openMummyBoxFunc() {
    const Condition whole = all({Flag::StomachPlaced, Flag::HeartPlaced, Flag::GutPlaced, Flag::LungsPlaced});
    return when(whole, {once(Flag::MummyBoxOpen, {consume(Item::Book), showResultIn("bg1"), advert()})});
}

/// The book says which dish takes which organ, so none is taken until it has been read.
UseRule organ(Item item, const std::string& dish, Flag placed) {
    return {.items = {item},
            .target = dish,
            .needs = Flag::BookOpen,
            .sets = placed,
            .starts = dish,
            .then = {after(100ms, {openMummyBoxFunc()})}};
}

}  // namespace

// A prop that opens a moment after a use owns that delay. If its view is left first, a restore opens it.
std::vector<UseRule> uses() {
    return {
        {.items = {Item::Key},
         .target = "objPanelMc1",
         .needs = panelOpen(),
         .sets = Flag::ChestOpen,
         .starts = "objPanelMc1"},
        organ(Item::Stomach, "bodyPartsw2", Flag::StomachPlaced),
        organ(Item::Heart, "bodyPartsw3", Flag::HeartPlaced),
        organ(Item::Gut, "bodyPartsw4", Flag::GutPlaced),
        organ(Item::Lungs, "bodyPartsw5", Flag::LungsPlaced),
        {.items = {Item::Crown},
         .target = "crownHitzz6",
         .sets = Flag::CrownPlaced,
         .starts = "crownHitzz6",
         .then = {as("mummy2", {after(200ms, {gotoFrame(2)})})}},
        {.items = {Item::Shield},
         .target = "shieldHitz7",
         .needs = Flag::GridSolved,
         .sets = Flag::ShieldPlaced,
         .starts = "puzzle2.shieldHitz7",
         .then = {after(300ms, {go("zs8"), advert()})}},
        {.items = {Item::Cat},
         .target = "artifacts",
         .sets = Flag::CatPlaced,
         .starts = "artifacts",
         .then = {as("tBox", {after(300ms, {gotoFrame(2), advert()})})}},
        {.items = {Item::Ankh},
         .target = "finalClue",
         .sets = Flag::AnkhPlaced,
         .starts = "finalClue",
         .then = {hideOptions(), as("finalDoor", {after(300ms, {gotoFrame(2)})})}},
    };
}

std::vector<template_a::Container> containers() {
    return {
        {Item::CrownJar, taken(Item::Crown)},
        {Item::BirdJar, taken(Item::Key)},
        {Item::CanopicChest,
         all({taken(Item::Lungs), taken(Item::Stomach), taken(Item::Gut), taken(Item::Heart)})},
    };
}

std::vector<template_a::ItemPanel> panels() {
    return {{Item::CanopicChest}, {Item::BirdJar}, {Item::Book}, {Item::CrownJar}, {Item::CluePaper}};
}

Actions iconFrames() {
    return {
        iconFrame(Item::CanopicChest, Flag::ChestOpen, 3),  iconFrame(Item::BirdJar, Flag::BirdJarOpen, 2),
        iconFrame(Item::Book, Flag::BookOpen, 2),           iconFrame(Item::CrownJar, Flag::CrownJarOpen, 2),
        iconFrame(Item::CluePaper, Flag::PaperUnfolded, 2),
    };
}

}  // namespace level1
