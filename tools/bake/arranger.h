#pragma once

#include <optional>
#include <vector>

#include "bake/draft.h"

namespace bake {

/// Every layer of a draft and of the clips inside it that holds a `T`.
template <typename T>
void gather(Draft& draft, std::vector<T*>& found) {
    for (DraftLayer& layer : draft.layers) {
        if (auto* wanted = std::get_if<T>(&layer.content)) found.push_back(wanted);
        if (auto* child = std::get_if<Draft>(&layer.content)) gather(*child, found);
    }
}

/// Leaves out what cannot be seen, and joins measured pieces into as few and as small paintings as their
/// order allows. Gives the box round all the paint.
stage::Rect arrange(Draft& draft);

}  // namespace bake
