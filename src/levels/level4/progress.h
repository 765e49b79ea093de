#pragma once

#include "rooms/script.h"

namespace level4 {

enum class Item : rooms::ItemNumber {
    Crown = 1,
    Jug,
    Flint,
    Torch,
    Weight,
    Hammer,
    Key,
    Clay,
    Turquoise,
    Amber,
    Sapphire,
    Amethyst,
    Scroll,
    Tablet,
    Broom,
    Star,
};

enum class Flag {
    // Clues seen
    BasinSeen,
    RingSeen,
    BarqueSeen,
    ScrollRead,
    TabletRead,

    // Puzzles solved
    Opennumber,
    Openrotate,
    Openswap,
    Openclk,
    Openlevel,
    Openpush,

    // Items used
    ThothCrowned,
    BasinFilled,
    TorchLit,
    BowlLit,
    WeightHung,
    ChestUnlocked,
    ClayBroken,
    SandSwept,
    StarSet,

    // What has followed
    LedToThrone,
    CoverLifted,
    ClockHasRun,
    PortsOpen,
    CoffinOpen,
    WayTaken,

    /// The first of sixteen, one for each gem in each setting, so it stays last.
    GemSet,
};

}  // namespace level4
