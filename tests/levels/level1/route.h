#pragma once

#include "support/play.h"

namespace level1 {

/// From the embalmer's chamber to the open door.
support::Route route();

/// These set a lock's tiles as its clue shows them, and do not wait.
void setJarLock(support::Play& play);
void setGrid(support::Play& play);

}  // namespace level1
