#pragma once

#include "support/play.h"

namespace level2 {

support::Route route();

/// Drags the hands of the open watch to seven o'clock.
void setWatch(support::Play& play);
/// Plugs in the wires as the electrician's card shows, and does not wait.
void plugWires(support::Play& play);

}  // namespace level2
