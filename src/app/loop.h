#pragma once

#include <functional>

#include "platform/screen.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace app {

/// Feeds the stage its time and input and shows it, asleep whenever nothing moves, until the window is closed
/// or the game is `over`.
void run(platform::Screen& screen, stage::Stage& stage, shell::Shell& shell,
         const std::function<bool()>& over);

}  // namespace app
