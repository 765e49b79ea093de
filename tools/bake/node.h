#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/source.h"
#include "stage/geometry.h"

namespace bake {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// Where a timeline stands while its body is written out.
struct Moment {
    int frame = 1;
    std::string view;
};

/// An element as it is on one frame: uses inlined, loops unrolled, expressions worked out.
struct Node {
    Source source;
    std::string tag;  ///< Empty for the characters of a text.
    std::string characters;
    Attributes attributes;
    stage::Affine matrix;  ///< `transform`, with the `x`, `y` and `camera` of groups, uses and clips.
    std::vector<Node> children;

    int position = 0;     ///< Among the siblings as written, so the same on every frame.
    double reach = 0;     ///< How far filters spread beyond the shapes, in its own units; 0 without filters.
    bool staged = false;  ///< Is, or holds, something other than paint.
    bool varies = false;  ///< Depends on the frame.

    /// The children of a clip or view, which differ from frame to frame.
    std::function<std::vector<Node>(const Moment&)> body;

    bool has(std::string_view name) const { return attributes.contains(name); }
    bool says(std::string_view name, std::string_view value) const { return get(name) == value; }
    std::string get(std::string_view name, const std::string& otherwise = {}) const;
    double number(std::string_view name, double otherwise) const;
};

/// Whether an attribute is an instruction to the bake, which means nothing to an SVG renderer.
bool isDirective(std::string_view attribute);

std::string openingTag(const std::string& tag, const Attributes& attributes, const stage::Affine& matrix);

/// Plain SVG for a node, standing at `matrix` in place of its own.
std::string markup(const Node& node, const stage::Affine& matrix);

}  // namespace bake
