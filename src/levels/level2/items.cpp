/*
 * Says what each item does when it is used, which items hold others, which have panels, and what
 * follows a selection or a closed panel. A use sets its flag, and many act again after a short
 * delay. Where several parts make a whole, every part's rule carries the same check, so the parts
 * may come in any order and the last one brings the result.
 */
#include "levels/level2/tables.h"

namespace level2 {

using namespace rooms;

namespace {

// Each eye has its own socket. The first eye's check finds the other socket empty and does
// nothing; the second eye's moves the cobra.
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
    // `once` matters when stones follow each other quickly: with the last two placed 100 ms apart,
    // both checks find all three sockets filled, yet only the first may go to `zs17`.
    const Action mummyHeadFunc = when(allStonesSet(), {once(Flag::MaskOff, {go("zs17")})});
    return {.items = {Item::SunStone, Item::FalconStone, Item::CobraStone},
            .target = socket,
            .sets = filled,
            .starts = socket,
            .then = {after(300ms, {mummyHeadFunc})}};
}

UseRule shard(Item piece, const std::string& place, Flag filled) {
    // `MirrorMended` does more than show the mirror whole: until it is set, the chess board
    // ignores taps on its squares.
    const Action brokenPieceFunc =
        when(allShardsSet(), {once(Flag::MirrorMended, {ifPresent("mirror", {gotoFrame(3)}), advert()})});
    return {.items = {piece},
            .target = place,
            .sets = filled,
            .starts = place,
            .then = {after(300ms, {brokenPieceFunc})}};
}

}  // namespace

// A shard's number is not that of its place: `Shard2` goes to `brokenPiece4`, `Shard3` to 5,
// `Shard4` to 2 and `Shard5` to 3. The flags follow the shard, so whatever shows a filled place
// again must use this same pairing.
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

        // The cellar
        {.items = {Item::LyreKey},
         .target = "guitarBoxLock",
         .sets = Flag::GuitarCaseOpen,
         .starts = "guitarBoxLock",
         .then = {after(300ms, {go("zs22")})},
         .advert = true},
        shard(Item::Shard1, "brokenPiece1", Flag::Shard1Set),
        shard(Item::Shard2, "brokenPiece4", Flag::Shard2Set),
        shard(Item::Shard3, "brokenPiece5", Flag::Shard3Set),
        shard(Item::Shard4, "brokenPiece2", Flag::Shard4Set),
        shard(Item::Shard5, "brokenPiece3", Flag::Shard5Set),
        {.items = {Item::Knight},
         .target = "chessBoardHit",
         .sets = Flag::KnightPlaced,
         .then = {placeKnight()},
         .advert = true},
        insetRule(),
        {.items = {Item::StarKey},
         .target = "octagonPrint",
         .sets = Flag::StarKeySet,
         .starts = "octagonPrint"},
    };
}

// The octagon is on both sides: it comes out of the bug and itself holds the star key.
std::vector<template_a::Container> containers() {
    return {
        {Item::Candle, taken(Item::SunStone)}, {Item::Watch, taken(Item::LyreKey)},
        {Item::SofaBook, taken(Item::Label)},  {Item::ChessBoard, taken(Item::ChessInset)},
        {Item::Bug, taken(Item::Octagon)},     {Item::Octagon, taken(Item::StarKey)},
    };
}

// The bug's panel takes the dials away with it, as they have no close button. The chess board is
// not listed because `onSelect` opens it.
std::vector<template_a::ItemPanel> panels() {
    return {{Item::Candle}, {Item::Papyrus},  {Item::Stela}, {Item::Map},
            {Item::Watch},  {Item::SofaBook}, {Item::Label}, {Item::Bug, closeBugLightPanel()},
            {Item::Octagon}};
}

// Selecting a clue is what counts as reading it. These four flags are the gates of the clued locks
// in `locks()`.
Actions onSelect() {
    return {
        when(selected(Item::Papyrus), {set(Flag::PapyrusRead)}),
        when(selected(Item::Stela), {set(Flag::StelaRead)}),
        when(selected(Item::Map), {set(Flag::MapRead)}),
        when(selected(Item::Label), {set(Flag::LabelRead)}),
        when(selected(Item::ChessBoard), {openChessBoard()}),
        wakeBugLamp(),
    };
}

Actions onClose() {
    return {
        iconFrame(Item::Candle, Flag::CandleLit, 3),
        iconFrame(Item::Watch, Flag::WatchSet, 2),
        iconFrame(Item::SofaBook, Flag::SofaBookOpen, 2),
        iconFrame(Item::ChessBoard, Flag::TourComplete, 2),
        markOctagonIcon(),
    };
}

}  // namespace level2
