#include "stage/scene.h"

#include <algorithm>

namespace stage {
namespace {

/// With room for the screen's rounding. Only the renderer knows how far text and glows reach.
Rect extent(const Stroke& stroke) {
    const auto* picture = std::get_if<Picture>(&stroke.content);
    return picture != nullptr ? stroke.matrix.apply(picture->rect).grown(3).intersected(stroke.window)
                              : stroke.window;
}

/// Parts that overlap become one, so that nothing is painted twice.
void add(std::vector<Rect>& parts, const Rect& part) {
    const auto other = std::ranges::find_if(parts, [&](const Rect& each) { return each.overlaps(part); });
    if (other == parts.end()) return parts.push_back(part);
    const Rect both = other->united(part);
    parts.erase(other);
    add(parts, both);
}

}  // namespace

std::vector<Rect> changes(const Scene& before, const Scene& after) {
    std::vector<Rect> parts;
    for (const auto& [one, other] : {std::pair{&before, &after}, {&after, &before}}) {
        for (const Stroke& stroke : *one) {
            if (std::ranges::find(*other, stroke) == other->end()) add(parts, extent(stroke));
        }
    }
    return parts;
}

Scene within(const Scene& scene, const std::vector<Rect>& parts) {
    Scene result;
    for (const Rect& part : parts) {
        result.emplace_back().content = Wash{part};
        for (const Stroke& stroke : scene) {
            if (extent(stroke).overlaps(part))
                result.emplace_back(stroke).window = stroke.window.intersected(part);
        }
    }
    return result;
}

}  // namespace stage
