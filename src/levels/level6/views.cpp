#include "levels/level6/tables.h"
#include "puzzles/dials.h"

namespace level6 {

using namespace rooms;

namespace {

using puzzles::Dial;

Action lotusLock() {
    return puzzles::wire(Dial{.tiles = 4,
                              .solution = {4, 1, 3, 2},
                              .gate = Flag::JarBroken,
                              .effect = {set(Flag::Opensymbol), consume(Item::Papyrus), go("s43")}});
}

Action slabLock() {
    return puzzles::wire(Dial{.tiles = 8,
                              .solution = {4, 1, 2, 3, 3, 2, 1, 4},
                              .gate = Flag::StrapsCut,
                              .effect = {set(Flag::Openzoomsymbol), go("bg1")}});
}

Action starLock() {
    return puzzles::wire(Dial{.tiles = 8,
                              .solution = {4, 2, 3, 1, 3, 2, 4, 2},
                              .gate = Flag::ChartSeen,
                              .effect = {set(Flag::Openstar), go("s3")}});
}

Action catsLock() {
    return puzzles::wire(Dial{.tiles = 9,
                              .solution = {1, 4, 9, 8, 7, 6, 3, 5, 2},
                              .gate = Flag::StelaSeen,
                              .effect = {set(Flag::Opentoys), go("s18")},
                              .wiredAfter = 0ms});
}

Action dealSquares() {
    return puzzles::shuffle(puzzles::numbered("z", 9));
}

Actions jarSettings() {
    Actions targets;
    for (const Setting& setting : kSettings) targets.push_back(target(setting.target));
    return targets;
}

}  // namespace

std::vector<View> views() {
    return {
        {"bg1",
         "",
         {hotSpots("hit", {"s1", "s2", "s3", "s4", "s5", "s43", "s8", "s10", "s11", "s13", "s14", "s15",
                           "s16", "s17", "s18"}),
          target("hitobj15")}},

        // What lies about for the taking.
        {"s1", "bg1", {offer(Item::Torch)}},
        {"s10", "bg1", {offer(Item::Key)}},
        {"s14", "bg1", {offer(Item::Stones)}},

        // The star chart, and the star over the door.
        {"s2", "bg1", {set(Flag::ChartSeen)}},
        {"s3", "bg1", {leadsTo("hita2", "s23")}},
        {"s23", "s3", {as("puzzlee3", {starLock()})}},

        // The hearth, and the jar and the column that its axe breaks.
        {"s4", "bg1", {target("hitobj1")}},
        {"s5", "bg1", {target("hitobj2")}},
        {"s8", "bg1", {target("hitobj3"), leadsTo("slabzoom", "s13")}},

        // The lotus casket.
        {"s43", "bg1", {leadsTo("hita1", "s7")}},
        {"s7", "s43", {as("puzzlee1", {lotusLock()})}},

        // The shrine, with the clue and the mummy inside it.
        {"s11", "bg1", {target("hitobj5"), leadsTo("torchzoom", "s1"), leadsTo("slabzoom", "s13")}},
        {"s12", "s11", {}},
        {"s22", "s11", {target("hitobj8")}},

        // The alcove's slab, and the jars and the winch behind it.
        {"s13", "bg1", {as("puzzlee2", {slabLock()})}},
        {"s15", "bg1", jarSettings()},
        {"s16", "bg1", {target("hitobj6")}},

        // The stela, and the cats' game.
        {"s17", "bg1", {set(Flag::StelaSeen)}},
        {"s18", "bg1", {leadsTo("hita3", "s19"), as("grid", {dealSquares()})}},
        {"s19", "s18", {target("hitobj14"), as("puzzlee4", {dealSquares(), catsLock()})}},
    };
}

}  // namespace level6
