#pragma once

#include "support/play.h"

namespace level5 {

support::Route route();

/// Drags a clock's needle to the middle of one of its zones. Does not wait.
void setClock(support::Play& play, int clock, int zone);

/// Taps the stone hands, letting them settle each time.
void knock(support::Play& play, int times);

}  // namespace level5
