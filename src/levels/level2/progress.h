/*
 * Gives the level its vocabulary: numbered items, progress flags, and conditions built from
 * several flags at once. Item numbers reach into the names of clips, while flags record what the
 * player has done, so that a scene can be rebuilt from them. The condition helpers name no view or
 * prop, so any table can use them.
 */
#pragma once

#include <array>

#include "rooms/script.h"

namespace level2 {

// The values matter outside the enum, because clip names spell them out: Watch is 14 and its panel
// is panelMc14, Octagon is 35 and its icon is inventory.obj35. An enumerator added in the middle
// would shift those that follow it.
enum class Item : rooms::ItemNumber {
    IronRod = 1,
    Matches,
    CatHead,
    Candle,
    SunStone,
    Papyrus,
    FalconStone,
    Stela,
    Map,
    LeftEye,
    RightEye,
    CobraStone,
    AnkhKey,
    Watch,
    LyreKey,
    GuitarInset,
    Bug,
    SofaBook,
    Label,
    BarrelInset,
    Shard1,
    Shard2,
    Shard3,
    Shard4,
    Shard5,
    // Shard5 comes to 25, so without this value the count would go on at 26 and Octagon would be
    // 34 instead of 35.
    BlocksInset = 27,
    FanInset,
    StarInset,
    Knight,
    ChessBoard,
    CubeInset,
    ChessInset,
    MummyInset,
    Octagon,
    StarKey,
};

/// Clockwise from the top of the octagon, which is also the order of the bug's balls.
inline constexpr std::array kInsets{Item::GuitarInset, Item::BarrelInset, Item::BlocksInset,
                                    Item::FanInset,    Item::StarInset,   Item::CubeInset,
                                    Item::ChessInset,  Item::MummyInset};

enum class Flag {
    // The study
    CeilingStruck,
    CeilingFallen,
    CatMended,
    LanternOpen,
    JarMoved,
    CandleLit,
    BookOpen,
    PapyrusRead,
    StelaRead,
    MapRead,
    FalconOpen,
    JackalOpen,
    CupboardOpen,
    LeftEyeSet,
    RightEyeSet,
    Stone1Set,
    Stone2Set,
    Stone3Set,
    MaskOff,
    CarpetMoved,
    TrapdoorUnlocked,
    ClockSeen,
    WatchSet,
    SofaSearched,
    SofaBookOpen,
    LabelRead,
    SwitchboardOpen,
    SpareWireTouched,
    FanWired,
    StarBoxOpen,

    // The cellar
    GuitarCaseOpen,
    BarrelOpen,
    CabinetOpen,
    PipesJoined,
    CubeBoxOpen,
    Shard1Set,
    Shard2Set,
    Shard3Set,
    Shard4Set,
    Shard5Set,
    MirrorMended,
    MirrorSeenWhole,
    ChessBoxOpen,
    KnightPlaced,
    TourComplete,
    StrongboxOpen,
    CasketOpen,
    EyeWhole,
    StarKeySet,
    FirstLeverThrown,
    SecondLeverThrown,
    DoorOpen,
};

inline rooms::Condition bothEyesSet() {
    return rooms::all({Flag::LeftEyeSet, Flag::RightEyeSet});
}

inline rooms::Condition allStonesSet() {
    return rooms::all({Flag::Stone1Set, Flag::Stone2Set, Flag::Stone3Set});
}

inline rooms::Condition allShardsSet() {
    return rooms::all({Flag::Shard1Set, Flag::Shard2Set, Flag::Shard3Set, Flag::Shard4Set, Flag::Shard5Set});
}

}  // namespace level2
