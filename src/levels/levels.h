#pragma once

#include "shell/level_host.h"

namespace levels {

/// "level1" to "level6".
shell::LevelClasses classes();

}  // namespace levels
