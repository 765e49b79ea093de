#pragma once

#include "rooms/script.h"

namespace level3 {

enum class Item : rooms::ItemNumber {
    Scroll = 1,
    EyeAmulet,
    Coin,
    PotBox,
    Knife,
    Bundle,
    Torch,
    Crank,
    Tablet,
    CrankBox,
    Mallet,
    SunStone,
    SealedPot,
    Lotus,
    Ankh,
    Linen,
    Scarab,
    Basket,
    Moon,
    LeftRuby,
    RightRuby,
    Pipe,
    Egg,
};

enum class Flag {
    // Clues seen
    ScrollRead,
    CoinTurned,
    TabletRead,
    LinenRead,

    // Puzzles solved
    Opensymbol,  ///< The altar's nine tiles.
    Openbox,     ///< The chest's coins.
    Openclues,   ///< The red cupboard's lamps.
    Openbutt,    ///< The white cupboard's butterflies.
    Openboxes,   ///< The light path.

    // Items used
    AmuletSet,
    CoinSet,
    CordCut,
    LampsLit,
    CrankFitted,
    SunStoneSet,
    PotBroken,
    LotusSet,
    MoonSet,
    LeftEyeSet,
    RightEyeSet,
    ScarabSet,
    SnakeCaught,
    EggSet,
    AnkhSet,

    // Props worked by hand, or run to their end
    CrankTurned,
    ClothLifted,
    PotBoxOpened,
    LidLifted,
    GateOpened,
    SunRolled,

    // What a pick-up has set off
    MoonHollowBared,
    LedToCockroach,
};

inline rooms::Condition bothEyesSet() {
    return rooms::all({Flag::LeftEyeSet, Flag::RightEyeSet});
}

}  // namespace level3
