#pragma once

#include <array>

#include "support/play.h"

namespace level2 {

support::Route route();

/// Plays up to a step of the route and walks to where it is done.
void walkTo(support::Play& play, const std::string& step);

/// Drags the hands of the open watch to seven o'clock.
void setWatch(support::Play& play);
/// Plugs in the wires as the electrician's card shows, and does not wait.
void plugWires(support::Play& play);

/// Brings the barque home in the open tray.
void slideBlocks(support::Play& play);
/// Swaps the squares of the open eye of Horus into their places.
void orderTheEye(support::Play& play);

/// The frames of pipes 1 to 20 that let the steam through.
inline constexpr std::array kPipes{2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 2, 4, 2, 4, 2, 4, 2, 2, 2};
/// A shortest tour from square 1.
inline constexpr std::array kTour{8, 5, 14, 25, 18, 21, 12, 3,  6,  17, 24, 15,
                                  4, 7, 16, 23, 20, 9,  2,  11, 22, 13, 10, 19};

}  // namespace level2
