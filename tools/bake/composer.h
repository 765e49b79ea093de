#pragma once

#include <set>
#include <string>

#include "bake/draft.h"
#include "bake/node.h"

namespace bake {

/// Runs a clip through its frames and sorts what stands on them into pieces of paint and child clips.
/// With `onlyViews`, the other views are left empty. Throws `Mistake`.
Draft compose(const Node& clip, const std::optional<std::set<std::string>>& onlyViews = {});

}  // namespace bake
