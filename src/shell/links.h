#pragma once

#include "platform/services.h"

/// Both count from 1. A link that the publisher has not filled in opens nothing.
namespace shell {

void openWalkthrough(platform::Services& services, int level);
void openStorePage(platform::Services& services, int game);

}  // namespace shell
