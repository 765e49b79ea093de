#pragma once

#include "levels/level4/sightings.h"

/// The locks that run on shared mechanisms. Each action wires the acting clip.
namespace level4 {

rooms::Action puzzlec1();
rooms::Action puzzlec2();
rooms::Action puzzlec3(const Sightings& pusharray);
rooms::Action puzzleswap();

}  // namespace level4
