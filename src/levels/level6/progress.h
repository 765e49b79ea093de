#pragma once

#include "rooms/script.h"

namespace level6 {

enum class Item : rooms::ItemNumber {
    Torch = 1,
    Hammer,
    Papyrus,
    Hilt,
    Blade,
    Dagger,
    Stones,
    Crank,
    Cat,
    Chest,
    Cartouche,
    Key,
    Scarab,
    Pyramid,
    Capstone,
    Sun,
};

enum class Flag {
    // Items used
    FireLit,
    JarBroken,
    PlasterBroken,
    HiltFitted,
    StrapsCut,
    CageRaised,
    ChestUnlocked,
    ScarabSet,
    FirstStoneSet,
    SecondStoneSet,
    ThirdStoneSet,
    FourthStoneSet,
    PyramidCrowned,
    CatReturned,
    SunSet,

    // Things seen or touched
    ChartSeen,
    StelaSeen,
    PapyrusUnrolled,
    StarPressed,
    CartoucheOpened,
    CoffinOpened,
    DoorOpened,
    BackButtonReturned,

    // Locks solved
    Opensymbol,      ///< The lotus casket.
    Openzoomsymbol,  ///< The alcove's slab.
    Openstar,        ///< The star over the door.
    Opentoys,        ///< The cats' game.
};

}  // namespace level6
