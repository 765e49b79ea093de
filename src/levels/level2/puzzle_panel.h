#pragma once

#include <string>

#include "rooms/template_a/level.h"

/// The pipes, the blocks and the eye of Horus slide in over a blocker of their own, `action_mc`.
namespace level2 {

rooms::Action openPuzzlePanel(const std::string& name, stage::Point openAt);

/// Sends the acting panel away, and lowers the blockers that nothing else still needs.
rooms::Action closeFunc1(stage::Point parkedAt = rooms::template_a::kParked);

/// Marks the acting panel as solved.
void glow(const rooms::Context& c);

rooms::Action slideTo(stage::Point position);

}  // namespace level2
