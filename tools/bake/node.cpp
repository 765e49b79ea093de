/*
 * Turns an expanded node tree back into SVG text for the renderer and answers questions about a
 * node's attributes. Markup recurses through the children, giving each its own matrix, while
 * openingTag drops the attributes that instruct the bake and writes the matrix it is handed as the
 * transform.
 */
#include "bake/node.h"

#include <set>

#include "bake/values.h"

namespace bake {
namespace {

std::string escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // The character is promoted to int, so '<' comes out as &#60; and '"' as &#34;. No raw
        // quote can then end an attribute early, which outline in the painter also counts on.
        if (c == '<' || c == '&' || c == '"') {
            result += "&#" + std::to_string(c) + ';';
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

std::string Node::get(std::string_view name, const std::string& otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? otherwise : found->second;
}

double Node::number(std::string_view name, double otherwise) const {
    return has(name) ? source.blame([&] { return readNumber(get(name)); }) : otherwise;
}

bool isDirective(std::string_view attribute) {
    static const std::set<std::string_view> kDirectives{"name",  "frames", "start",  "rotation",  "hidden",
                                                        "tap",   "solid",  "window", "sharpness", "moves",
                                                        "label", "lit",    "still",  "opens-at"};
    return kDirectives.contains(attribute);
}

std::string openingTag(const std::string& tag, const Attributes& attributes, const stage::Affine& matrix) {
    std::string result = "<" + tag;
    for (const auto& [name, value] : attributes) {
        if (!isDirective(name)) result += " " + name + "=\"" + escaped(value) + "\"";
    }
    // An identity matrix is not written, so a group without attributes comes out as exactly "<g>",
    // the text markup compares against.
    if (matrix != stage::Affine{}) result += " transform=\"" + written(matrix) + "\"";
    return result + ">";
}

std::string markup(const Node& node, const stage::Affine& matrix) {
    if (node.tag.empty()) return escaped(node.characters);
    std::string inside;
    for (const Node& child : node.children) inside += markup(child, child.matrix);

    // A bare group is left out, so that a use or a loop can stand where SVG allows no group, as in a filter.
    const std::string opening = openingTag(node.tag, node.attributes, matrix);
    return opening == "<g>" ? inside : opening + inside + "</" + node.tag + ">";
}

}  // namespace bake
