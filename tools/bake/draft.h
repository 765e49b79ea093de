#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bake/source.h"
#include "stage/symbol.h"

namespace bake {

/// Markup that is painted by itself, on a canvas no larger than it needs.
struct Piece {
    Source source;
    std::string markup;
    stage::Affine matrix;  ///< From the markup's units to its clip's.
    double reach = 0;
    bool lit = true;
    stage::Rect bounds;  ///< In its clip's units, once it has been measured.
};

/// Pieces that become one picture.
struct Painting {
    std::vector<Piece> lit;
    std::vector<Piece> lights;
    std::vector<Piece> shining;  ///< Painted after the light has fallen.
    stage::Rect bounds;
    double density = stage::kDensity;
};

struct DraftLayer;

/// A clip on its way to being a symbol: first its layers hold pieces, then paintings.
struct Draft {
    stage::Symbol symbol;  ///< All but the layers.
    std::vector<DraftLayer> layers;
    stage::Pose painted;                 ///< The pose at which it is painted and lit.
    std::optional<stage::Pose> opensAt;  ///< For looking at panels.
    double sharpness = 1;
    bool moves = false;
};

struct Light {
    Piece piece;
};

struct DraftLayer {
    stage::FrameSet frames = 0;
    std::variant<Piece, Light, Painting, stage::Wash, Draft> content;
    std::optional<stage::Rect> screen;  ///< In a view: the part of the clip that can be seen.
};

}  // namespace bake
