#pragma once

#include "rooms/template_b/level.h"

/// The king's treasury: one room, four dial locks, and a door that opens on the dawn.
namespace level6 {

rooms::template_b::Design design();

}  // namespace level6
