#pragma once

#include "levels/level4/rings.h"
#include "support/play.h"

namespace level4 {

support::Route route();

/// Presses a ring's button and waits for the turn to end.
void turnRing(support::Play& play, int ring);

/// Turns and swaps until the gold ring's seats hold these tokens. Does not wait after the last swap.
void seatTokens(support::Play& play, const Tokens& wanted);

/// Changes passengers round until they sit in this order. Does not wait.
void seatPassengers(support::Play& play, const std::vector<int>& order);

/// Drags the needle to each zone in turn. Does not wait.
void setNeedle(support::Play& play, const std::vector<int>& zones);

}  // namespace level4
