#pragma once

#include "rooms/template_a/level.h"

/// The embalmer's chamber and the treasury: give the body its organs, crown the king, and take from him what
/// opens the treasure and, in the end, the door.
namespace level1 {

rooms::template_a::Design design();

}  // namespace level1
