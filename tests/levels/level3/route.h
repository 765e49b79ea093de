#pragma once

#include "support/play.h"

namespace level3 {

support::Route route();

/// Presses the light path's cells in turn. Does not wait.
void pressCells(support::Play& play, const std::vector<int>& cells);

/// All of the walk that the tablet shows.
std::vector<int> tabletsWalk();

}  // namespace level3
