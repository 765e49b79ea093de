#pragma once

#include "levels/level5/progress.h"
#include "rooms/template_b/level.h"

namespace level5 {

std::vector<rooms::View> views();
std::vector<rooms::UseRule> uses();
std::vector<rooms::template_b::ItemPanel> panels();
std::vector<rooms::Prop> props();
std::vector<rooms::Restore> restores();

std::vector<rooms::Prop> dials();

std::vector<rooms::Prop> clocks();
rooms::Condition allClocksOpen();

std::vector<rooms::Prop> mummyProps();
std::vector<rooms::Restore> mummyRestores();

/// Wires the stone hands, which count from nothing at each visit.
rooms::Action countKnocks();

}  // namespace level5
