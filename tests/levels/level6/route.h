#pragma once

#include "support/play.h"

namespace level6 {

support::Route route();

}  // namespace level6
