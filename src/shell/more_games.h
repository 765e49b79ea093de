#pragma once

#include "platform/services.h"
#include "stage/clip.h"

namespace shell {

/// Wires the `more_btn` of the page on show, and the panel of store links that it slides in.
void offerMoreGames(stage::Clip& timeline, platform::Services& services);

}  // namespace shell
