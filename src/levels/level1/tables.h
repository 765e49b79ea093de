#pragma once

#include <vector>

#include "rooms/template_a/level.h"

namespace level1 {

// views.cpp
std::vector<rooms::View> views();

// items.cpp
std::vector<rooms::UseRule> uses();
std::vector<rooms::template_a::Container> containers();
std::vector<rooms::template_a::ItemPanel> panels();
rooms::Actions iconFrames();

// props.cpp
std::vector<rooms::Prop> props();
std::vector<rooms::Restore> restores();

// locks.cpp: each acts on the clip that holds the lock's tiles.
rooms::Action wireJarLock();
rooms::Action wireGrid();
rooms::Action showSolvedGrid();

}  // namespace level1
