#pragma once

#include "rooms/template_b/level.h"

/// The serpent temple: two halls, a cobra that guards a golden egg, and the door that the egg opens.
namespace level3 {

rooms::template_b::Design design();

}  // namespace level3
