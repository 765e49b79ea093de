#pragma once

#include "rooms/template_b/level.h"

/// A gallery of guardians, a crypt with a mummy in it, and a quay on an underground river.
namespace level5 {

rooms::template_b::Design design();

}  // namespace level5
