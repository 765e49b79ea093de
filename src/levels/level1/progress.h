#pragma once

#include "rooms/script.h"

namespace level1 {

/// The numbers are those of the content's `thingN`, `objN` and `panelMcN`.
enum class Item : rooms::ItemNumber {
    CanopicChest = 1,
    BirdJar,
    Book,
    CrownJar,
    Crown,
    Key,
    Lungs,
    Stomach,
    Gut,
    Heart,
    CluePaper,
    Shield,
    Cat,
    Ankh,
};

/// In the order in which a player might set them.
enum class Flag {
    StelaSeen,
    CanopicBoxOpen,
    BirdJarOpen,
    CrownJarOpen,
    ChestOpen,
    BookOpen,
    StomachPlaced,
    HeartPlaced,
    GutPlaced,
    LungsPlaced,
    MummyBoxOpen,
    CrownPlaced,
    PaperUnfolded,
    GridSolved,
    ShieldPlaced,
    CatPlaced,
    AnkhPlaced,
};

}  // namespace level1
