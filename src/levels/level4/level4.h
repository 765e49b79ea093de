#pragma once

#include "rooms/template_b/level.h"

/// The house of the hours: a statue hall, a dark room and a clock room, and a coffin with no back.
namespace level4 {

rooms::template_b::Design design();

}  // namespace level4
