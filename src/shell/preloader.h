#pragma once

#include "stage/clip.h"

namespace shell {

/// Counts to 100, one for each displayed frame, and calls `done` a second later. The content is installed
/// with the game and whole from the start, so nothing holds the count back. `art` plays through its frames
/// meanwhile.
void runPreloader(stage::Clip& art, stage::Step done);

}  // namespace shell
