#pragma once

#include "rooms/script.h"

namespace level4 {

/// Wires the clock, whose needle must be let go at its four zones in turn.
rooms::Action puzzlecclock();

}  // namespace level4
