#pragma once

#include <vector>

#include "rooms/design.h"

/// The four settings of the altar's barque. Any gem fits any of them, and stays where it was put.
namespace level4 {

/// The fourth gem rolls up the barque's curtain.
std::vector<rooms::UseRule> gemUses();
std::vector<rooms::Restore> gemRestores();

rooms::Condition allGemsSet();

}  // namespace level4
