#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "stage/stage.h"

namespace drive {

/// The part of the screen where a finger reaches something.
struct Reach {
    stage::Rect bounds;
    double area = 0;
    stage::Point point;  ///< A sure place to tap.
};

/// The clip whose handler a tap on `hit` comes to first.
const stage::Clip* handlerOf(const stage::Clip* hit);

/// Where the topmost tap area is one whose clip is `wanted`. Empty if there is no such place.
std::optional<Reach> reachOf(const std::vector<stage::TapArea>& areas,
                             const std::function<bool(const stage::Clip&)>& wanted);

}  // namespace drive
