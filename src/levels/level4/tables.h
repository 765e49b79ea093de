#pragma once

#include <vector>

#include "levels/level4/sightings.h"
#include "rooms/template_b/level.h"

namespace level4 {

std::vector<rooms::View> views(const Sightings& pusharray);

std::vector<rooms::UseRule> uses();
std::vector<rooms::template_b::ItemPanel> panels();

/// The acting clip, the dark room's darkness, can no longer be seen or felt.
rooms::Action dispel();

std::vector<rooms::Prop> props(const Sightings& pusharray);
std::vector<rooms::Restore> restores(const Sightings& pusharray);

}  // namespace level4
