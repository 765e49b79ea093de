#pragma once

#include "rooms/template_a/level.h"

/// An excavator's study and the cellar beneath it.
namespace level2 {

rooms::template_a::Design design();

}  // namespace level2
