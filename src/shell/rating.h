#pragma once

#include "platform/services.h"
#include "stage/clip.h"

namespace shell {

/// Wires the end page's rate button. For a service with no prompt of its own, the page shows the words a
/// while.
void offerRating(stage::Clip& timeline, platform::Rating& rating);

}  // namespace shell
