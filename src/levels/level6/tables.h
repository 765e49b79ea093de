/*
 * Declares the level's five tables and holds the one list of jar settings that they share. The
 * views take their drop targets from it, and the props and restores their stones and flags, so a
 * jar is changed here alone.
 */
#pragma once

#include <array>
#include <vector>

#include "levels/level6/progress.h"
#include "rooms/template_b/level.h"

namespace level6 {

std::vector<rooms::View> views();
std::vector<rooms::UseRule> uses();
std::vector<rooms::template_b::ItemPanel> panels();
std::vector<rooms::Prop> props();
std::vector<rooms::Restore> restores();

/// The empty setting of one of the four jars in the alcove.
struct Setting {
    // The drop target's name in view "s15".
    const char* target;
    // The prop that shows the stone.
    const char* stone;
    Flag filled;
};

inline constexpr std::array kSettings{
    Setting{"hitobj9", "bottles.z1", Flag::FirstStoneSet},
    Setting{"hitobj10", "bottles.z2", Flag::SecondStoneSet},
    Setting{"hitobj11", "bottles.z3", Flag::ThirdStoneSet},
    Setting{"hitobj12", "bottles.z4", Flag::FourthStoneSet},
};

inline rooms::Condition allStonesSet() {
    std::vector<rooms::Condition> filled;
    // One condition for each setting, so the result follows the length of kSettings.
    for (const Setting& setting : kSettings) filled.emplace_back(setting.filled);
    return rooms::all(filled);
}

}  // namespace level6
