#pragma once

#include <array>
#include <optional>

#include "rooms/script.h"

/// Two rings of four seats that turn side by side, and a button that exchanges the two tokens that face each
/// other. Seats count against the clock from 1, which faces the other ring while its own is unturned.
namespace level4 {

/// The tokens in a ring's seats 1 to 4.
using Tokens = std::array<int, 4>;

/// The seat that faces the other ring at a rotation; none between quarter turns.
std::optional<int> facingSeat(double rotation);

/// Whether the gold ring looks like its clue, whichever seats have brought the tokens to their places.
bool looksRight(const Tokens& tokens, double rotation);

/// Deals and wires the rings, a moment after they appear.
rooms::Action puzzlec4();

}  // namespace level4
