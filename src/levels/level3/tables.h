/*
 * Declares the level's tables, from views and use rules to props, as functions returning by value.
 */
#pragma once

#include <vector>

#include "rooms/template_b/level.h"

namespace level3 {

std::vector<rooms::View> views();

std::vector<rooms::UseRule> uses();
std::vector<rooms::template_b::ItemPanel> panels();
rooms::Actions onPickUp();

std::vector<rooms::Prop> props();
std::vector<rooms::Restore> restores();

}  // namespace level3
