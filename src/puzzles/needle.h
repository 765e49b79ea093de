#pragma once

#include "rooms/script.h"

/// A clock whose needle `bigneedle` is dragged round, and judged by the zone under its marker `hit`.
namespace puzzles {

/// The direction of a point from the origin in whole degrees, clockwise from the right; a half rounds up.
double bearing(stage::Point point);

/// Wires the needle of the acting clip. `onRelease` runs at the end of each drag; a drag that its view does
/// not outlast ends unjudged.
rooms::Action wireNeedle(rooms::Action onRelease);

/// Whether the needle's marker lies on the clock's zone `hitN`.
bool pointsAt(const stage::Clip& clock, int zone);

}  // namespace puzzles
