#pragma once

#include "shell/context.h"

namespace shell {

/// Asks whether to quit, over whatever page is on show. The game goes on around it.
void openQuitDialog(Context& context);

}  // namespace shell
