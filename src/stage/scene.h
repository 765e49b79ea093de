#pragma once

#include <string>
#include <variant>
#include <vector>

#include "stage/symbol.h"

namespace stage {

/// A halo round a clip's shape.
struct Glow {
    Colour colour = 0xffffff;
    double blur = 5;      ///< How far it spreads, in stage units.
    double strength = 5;  ///< How many times the blurred shape is laid on.
    int quality = 3;  ///< How many times it is blurred: more rounds the halo off, but it reaches no further.

    bool operator==(const Glow&) const = default;
};

/// One line, centred on the origin.
struct Text {
    std::string text;
    TextStyle style;

    bool operator==(const Text&) const = default;
};

struct Stroke;

/// What the screen shows, bottom to top. Equal scenes look the same, so the second need not be drawn.
using Scene = std::vector<Stroke>;

/// The glow alone; the shape that casts it follows as strokes of its own.
struct Halo {
    Glow glow;
    Scene shape;  ///< In the halo's own coordinates.

    bool operator==(const Halo& other) const;
};

struct Stroke {
    std::variant<Picture, Wash, Text, Halo> content;
    Affine matrix;
    double alpha = 1;
    Rect window = kScreen;

    bool operator==(const Stroke&) const = default;
};

inline bool Halo::operator==(const Halo& other) const {
    return glow == other.glow && shape == other.shape;
}

/// The parts of the screen in which two scenes differ.
std::vector<Rect> changes(const Scene& before, const Scene& after);

/// The strokes that paint just those parts afresh, from black.
Scene within(const Scene& scene, const std::vector<Rect>& parts);

}  // namespace stage
