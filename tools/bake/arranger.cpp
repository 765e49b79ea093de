/*
 * Goes through a draft's layers from the bottom up, cuts each measured piece to what can be seen
 * and gathers the pieces into paintings on a Stack, whose layers then replace the draft's own.
 * Lights, visible area and density are handed down into child clips, converted to their units; the
 * extents of the paint come back up. Pieces must have their bounds before this runs, since
 * visibility, overlap and wasted area are all judged by them.
 */
#include "bake/arranger.h"

#include <algorithm>

namespace bake {
namespace {

using stage::Rect;

constexpr Rect kEverywhere{-1e5, -1e5, 2e5, 2e5};

/// Two things apart share a picture if that wastes no more than this many square units.
constexpr double kSpareArea = 130 * 130;

/// What a clip's layers take from above.
struct Surroundings {
    std::vector<Piece> lights;
    Rect visible = kEverywhere;
    double density = stage::kDensity;
};

struct Extent {
    Rect paint;
    bool seen = false;  ///< Something of it can be seen or tapped.
};

Extent arrange(Draft& draft, const Surroundings& round);

bool sameLights(const std::vector<Piece>& a, const std::vector<Piece>& b) {
    return std::ranges::equal(a, b, {}, &Piece::markup, &Piece::markup);
}

bool suits(const Painting& painting, const Piece& piece, const std::vector<Piece>& lights) {
    const auto covers = [&](const Piece& other) { return other.bounds.overlaps(piece.bounds); };
    // Shining paint goes on after the light, so a lit piece added later would end up beneath it;
    // hence none may lie where the piece is. Without lights the piece itself joins the shining
    // paint, on top of the rest, and needs no such check.
    if (!lights.empty() &&
        (!sameLights(painting.lights, lights) || std::ranges::any_of(painting.shining, covers))) {
        return false;
    }
    // Two 100 by 100 squares with a gap of 50 waste 25000 - 20000 = 5000 and may join; with a gap
    // of 200 they waste 20000, more than 16900, and stay apart.
    const double waste =
        painting.bounds.united(piece.bounds).area() - painting.bounds.area() - piece.bounds.area();
    return painting.bounds.overlaps(piece.bounds) || waste < kSpareArea;
}

class Stack {
public:
    void add(DraftLayer layer, const Rect& paint) {
        layers_.push_back(std::move(layer));
        covered_.push_back(paint);
    }

    /// The piece sinks to the lowest painting that suits it and that it reaches without passing through
    /// paint.
    void add(const DraftLayer& layer, Piece piece, const Surroundings& round) {
        const stage::FrameSet frames = layer.frames;
        const auto& lights = piece.lit ? round.lights : std::vector<Piece>{};
        std::size_t chosen = layers_.size();
        // Goes from the top down, and each later match replaces the one before, so the lowest
        // wins. Layers that share no frame with the piece are never seen together with it and do
        // not stop it. The overlap is tested last, because a painting that the piece overlaps may
        // still take it in.
        for (std::size_t i = layers_.size(); i-- > 0;) {
            if ((layers_[i].frames & frames) == 0) continue;
            const auto* painting = std::get_if<Painting>(&layers_[i].content);
            if (painting != nullptr && layers_[i].frames == frames && suits(*painting, piece, lights))
                chosen = i;
            if (covered_[i].overlaps(piece.bounds)) break;
        }
        if (chosen == layers_.size())
            add({frames, Painting{.lights = lights, .density = round.density}, layer.screen}, {});

        // After a new painting was added, chosen, the old size, is its index. The box in covered_
        // must grow with the bounds, or later pieces could sink through this paint.
        auto& painting = std::get<Painting>(layers_[chosen].content);
        covered_[chosen] = painting.bounds = painting.bounds.united(piece.bounds);
        (lights.empty() ? painting.shining : painting.lit).push_back(std::move(piece));
    }

    std::vector<DraftLayer> take() { return std::move(layers_); }

private:
    std::vector<DraftLayer> layers_;
    std::vector<Rect> covered_;
};

/// The surroundings of one layer: the lights above it in its own clip come before those from outside.
Surroundings surroundings(const Draft& draft, std::size_t index, const Surroundings& round) {
    const DraftLayer& layer = draft.layers[index];
    Surroundings result{.visible = round.visible.intersected(layer.screen.value_or(kEverywhere)),
                        .density = round.density};
    // A light counts only if it stands on all of the layer's frames: for a layer on frames 1 and
    // 2, a light on 2 and 3 leaves frame 1 over and is passed by.
    for (std::size_t above = index + 1; above < draft.layers.size(); ++above) {
        const auto* light = std::get_if<Light>(&draft.layers[above].content);
        if (light != nullptr && (layer.frames & ~draft.layers[above].frames) == 0)
            result.lights.push_back(light->piece);
    }
    result.lights.insert(result.lights.end(), round.lights.begin(), round.lights.end());
    return result;
}

Surroundings seenFrom(const Draft& child, Surroundings round) {
    for (Piece& light : round.lights) light.matrix = child.painted.matrix().inverse() * light.matrix;
    Rect visible;
    // Joins what each pose lets through, in the child's units: at half scale, a visible width of
    // 1280 becomes 2560. A pose without an inverse shows nothing.
    for (const stage::Pose& pose : child.symbol.poses) {
        if (pose.matrix().determinant() != 0)
            visible = visible.united(pose.matrix().inverse().apply(round.visible));
    }
    round.visible = child.moves ? kEverywhere : visible;
    round.density *= child.sharpness;
    return round;
}

/// A child's extent in its parent's units.
Extent arrangeChild(Draft& child, const Surroundings& round) {
    const Surroundings inside = seenFrom(child, round);
    // Must be settled before arrange, which may empty the layers of a clip that did hold
    // something. A clip that is empty from the start is kept as seen.
    const bool marker = child.layers.empty() && child.symbol.taps.front().empty();
    const Extent own = arrange(child, inside);

    Extent result{.seen = own.seen || marker};
    for (const auto& boxes : child.symbol.taps) {
        result.seen |=
            std::ranges::any_of(boxes, [&](const Rect& box) { return box.overlaps(inside.visible); });
    }
    for (const stage::Pose& pose : child.symbol.poses)
        result.paint = result.paint.united(pose.matrix().apply(own.paint));
    return result;
}

Extent arrange(Draft& draft, const Surroundings& round) {
    Stack stack;
    Extent total;
    for (std::size_t index = 0; index < draft.layers.size(); ++index) {
        DraftLayer& layer = draft.layers[index];
        const Surroundings here = surroundings(draft, index, round);
        // A Light matches none of the branches below: it gets no layer and lives on only in the
        // lights of the paintings beneath it.
        Extent extent;
        if (auto* piece = std::get_if<Piece>(&layer.content)) {
            piece->bounds = piece->bounds.intersected(here.visible);
            extent = {piece->bounds, !piece->bounds.empty()};
            if (extent.seen) stack.add(layer, std::move(*piece), here);
        } else if (auto* child = std::get_if<Draft>(&layer.content)) {
            extent = arrangeChild(*child, here);
            // Counts as covering everything, so that no later piece sharing a frame sinks below a
            // clip that may move anywhere.
            const Rect covered = child->moves ? kEverywhere : extent.paint;
            if (extent.seen) stack.add(std::move(layer), covered);
        } else if (const auto* wash = std::get_if<stage::Wash>(&layer.content)) {
            extent = {wash->rect, true};
            stack.add(layer, wash->rect);
        }
        total = {total.paint.united(extent.paint), total.seen || extent.seen};
    }
    draft.layers = stack.take();
    return total;
}

}  // namespace

Rect arrange(Draft& draft) {
    return arrange(draft, {}).paint;
}

}  // namespace bake
