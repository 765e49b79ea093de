/*
 * Turns an element of the drawing's XML into a tree of nodes, with variables filled in, conditions
 * decided, uses inlined and loops written out. A Scope is copied on the way down, so what an
 * element sets reaches its contents and not its siblings. Clips and views get a body instead of
 * children, which is run later for each moment; in a still they become plain groups at one fixed
 * frame. Gradients, filters and the like are written out apart, on demand, and the nodes point at
 * them by id. Counters of variable reads tell what depends on the frame and what can be kept for
 * reuse.
 */
#include "bake/expander.h"

#include <algorithm>
#include <set>

#include "bake/files.h"
#include "bake/values.h"
#include "pack/checksum.h"

namespace bake {

using stage::Affine;

struct Expander::Binding {
    std::string name;
    std::string value;
    std::shared_ptr<const Binding> outer;
};

struct Expander::Scope {
    std::shared_ptr<const Binding> bindings;
    std::vector<Source> uses;  ///< The uses being inlined, innermost last; <children/> means that one's.
    Moment moment;
    double zoom = 1;
    int depth = 0;
    bool still = false;
    std::optional<int> start;  ///< What a use says of the clip that it is about to write out as a still.

    // Puts a new binding in front and leaves the old ones alone, so that other scopes sharing them
    // do not change and an inner value hides an outer one of the same name.
    void set(const std::string& name, const std::string& value) {
        bindings = std::make_shared<Binding>(Binding{name, value, bindings});
    }
};

namespace {

using Names = std::set<std::string_view>;

const Names kPaint{"g",        "path",    "rect", "circle", "ellipse",  "line",
                   "polyline", "polygon", "text", "tspan",  "textPath", "stop"};
const Names kServers{"linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask", "marker"};
const Names kStaging{"clip", "view", "light", "wash", "field"};
// Only for these do x and y become part of the matrix; a rect, for one, keeps them as its own
// attributes.
const Names kPlaced{"g", "use", "clip", "field"};
const Names kConditions{"id", "on", "only", "except", "if"};
constexpr std::string_view kWith = "with-";
// Counts nested calls of element, uses included, so that a definition that contains itself ends in
// a message instead of endless recursion.
constexpr int kDeepest = 150;

std::string take(Node& node, const std::string& name, const std::string& otherwise = {}) {
    std::string value = node.get(name, otherwise);
    node.attributes.erase(name);
    return value;
}

Affine takeMatrix(Node& node) {
    Affine matrix = readTransform(take(node, "transform"));
    if (node.has("camera")) matrix = matrix * readCamera(take(node, "camera"));
    if (!kPlaced.contains(node.tag)) return matrix;
    const double x = readNumber(take(node, "x", "0"));
    // The shift comes last in the product and is scaled by what stands before it: x=10 under a
    // scale of 2 moves by 20.
    return matrix * Affine::translation(x, readNumber(take(node, "y", "0")));
}

/// A node with what its children add to it.
Node summed(Node node) {
    double inner = 0;
    for (const Node& child : node.children) {
        // The farthest child counts, not the sum: reaches of 3 at scale 2 and 4 at scale 1 give 6,
        // to which the node's own is added.
        inner = std::max(inner, child.reach * child.matrix.magnification());
        node.staged |= child.staged;
    }
    node.reach += inner;
    return node;
}

/// How far the primitives of a filter can carry paint, all told.
double spread(const Node& node) {
    double total = 0;
    for (const auto& [name, factor] :
         {std::pair{"stdDeviation", 3.0}, {"dx", 1}, {"dy", 1}, {"radius", 1}, {"scale", .5}}) {
        // The added 0 leaves a number to read even if the attribute is empty. A blur of 4 counts
        // 12, and an offset of 3 and -5 counts 8, so a filter with both spreads 20.
        if (node.has(name)) total += factor * std::abs(readNumbers(node.get(name) + " 0").front());
    }
    for (const Node& child : node.children) total += spread(child);
    return total;
}

/// SVG allows no groups in a clip path, so their transforms go to the shapes.
void gatherShapes(const Node& node, const Affine& matrix, std::vector<Node>& shapes) {
    for (Node child : node.children) {
        child.matrix = matrix * child.matrix;
        if (child.tag == "g") {
            gatherShapes(child, child.matrix, shapes);
        } else {
            shapes.push_back(std::move(child));
        }
    }
}

/// A use of a clip is that clip, with the use's attributes laid over its own.
void overlay(Node& use, Node clip) {
    // Merging keeps the entries that are already there, so the use's attributes win over the
    // clip's.
    use.attributes.merge(clip.attributes);
    use.matrix = use.matrix * clip.matrix;
    use.tag = clip.tag;
    use.body = std::move(clip.body);
}

// Judges by the source alone, before anything is expanded: a named use counts as a clip, an
// unnamed one as whatever it points at, and an href that holds a variable as no clip.
bool isClip(Sources& sources, const Source& source) {
    const std::string_view tag = source.node.name();
    const std::string href = source.node.attribute("href").value();
    if (tag != "use") return tag == "clip";
    if (!source.node.attribute("name").empty()) return true;
    return href.find_first_of("{@") == std::string::npos &&
           isClip(sources, sources.find(href, source.file->folder));
}

}  // namespace

Node Expander::expand(const Source& definition, double zoom) {
    auto node = element(definition, {.zoom = zoom});
    if (!node) definition.fail("this does not stand by itself");
    return *node;
}

std::optional<Node> Expander::element(const Source& source, Scope scope, const Attributes& overrides) {
    if (++scope.depth > kDeepest) source.fail("this uses itself");
    return source.blame([&]() -> std::optional<Node> {
        const long frameReadsBefore = frameReads_;
        // Binding comes before the conditions, which may read the variables set here. The
        // attributes come before the contents, because they change the zoom and the stillness that
        // the contents inherit.
        const Attributes given = bind(source, scope, overrides);
        if (!stands(source, scope)) return std::nullopt;

        Node node{.source = source, .tag = source.node.name()};
        readAttributes(node, scope);
        if (!fill(node, scope, given)) return std::nullopt;

        node.staged |= kStaging.contains(node.tag) || (node.says("lit", "no") && !scope.still);
        // Any read of the frame while this element was expanded, by a descendant too, marks it as
        // varying.
        node.varies = frameReads_ != frameReadsBefore;
        return summed(std::move(node));
    });
}

std::vector<Node> Expander::children(const Source& parent, const Scope& scope) {
    std::vector<Node> nodes;
    int position = 0;
    for (const pugi::xml_node child : parent.node.children()) {
        const Source source{parent.file, child};
        const std::string_view tag = child.name();
        std::optional<Node> node;
        if (child.type() == pugi::node_pcdata) {
            // Definitions and servers are passed over here; a server is written out when something
            // points at it.
            node = Node{.source = parent, .characters = substitute(child.value(), variables(scope))};
        } else if (tag != "defs" && !kServers.contains(tag)) {
            node = element(source, scope);
        }
        // Counts children that come to nothing as well, so that one missing on a frame does not
        // shift the positions of those after it.
        ++position;
        if (node) nodes.emplace_back(std::move(*node)).position = position;
    }
    return nodes;
}

/// Sets the variables of an element's with- attributes, and gives them back for a use to pass on.
Attributes Expander::bind(const Source& source, Scope& scope, const Attributes& overrides) {
    Attributes given = overrides;
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with(kWith)) continue;
        const std::string variable(name.substr(kWith.size()));
        // The use that passed this value on has already set it in the scope, so the element's own
        // with- value is only a default.
        if (given.contains(variable)) continue;
        // Set at once, so that later attributes can build on it: with-a="2" followed by
        // with-b="{a}" makes b 2 as well.
        scope.set(variable, given.emplace(variable, value(attribute.value(), scope)).first->second);
    }
    return given;
}

bool Expander::stands(const Source& source, const Scope& scope) {
    const auto text = [&](const char* name) { return value(source.node.attribute(name).value(), scope); };
    const auto has = [&](const char* name) { return !source.node.attribute(name).empty(); };
    const auto namesThisView = [&](const char* name) {
        const auto labels = words(text(name));
        for (const auto& label : labels) {
            if (!scope.still) viewsNamed_.try_emplace(label, source);
        }
        // The view is read here without variables(), so the read is counted by hand; otherwise
        // server() would keep a result that depends on the view.
        ++scopeReads_;
        return std::ranges::count(labels, scope.moment.view) > 0;
    };
    if (has("only") && !namesThisView("only")) return false;
    if (has("except") && namesThisView("except")) return false;
    if (has("if") && readNumber(evaluate(text("if"), variables(scope))) == 0) return false;
    // The frame is asked for through variables() so that the read is counted: the groups around an
    // element with "on" then count as varying even on frames where it is absent.
    return !has("on") ||
           (readFrames(text("on")) & stage::frameBit(std::stoi(variables(scope)("frame")))) != 0;
}

void Expander::readAttributes(Node& node, Scope& scope) {
    for (const pugi::xml_attribute attribute : node.source.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(kWith) || kConditions.contains(name)) continue;
        const std::string_view plain = name == "xlink:href" ? "href" : name;
        if (!node.attributes.emplace(plain, value(attribute.value(), scope)).second) {
            throw BadValue(std::string(name) + " is given twice");
        }
    }
    // Has to come before takeMatrix, which removes the camera attribute.
    node.staged = node.has("camera") && !scope.still && !node.says("still", "yes");
    node.matrix = takeMatrix(node);
    // Zoom must include this element's own matrix before its links are followed, since servers are
    // expanded with this scope.
    scope.zoom *= node.matrix.magnification();
    scope.still |= node.says("still", "yes");

    if (node.has("blend")) node.attributes["style"] += ";mix-blend-mode:" + take(node, "blend");
    if (node.tag == "for") return;  // Its list is linked where a word of it is used.
    for (auto& [name, text] : node.attributes) text = linked(node, text, scope);
    if (node.tag != "use" && node.has("href")) {
        node.attributes["href"] =
            "#" + server(sources_.find(node.get("href"), node.source.file->folder), scope).id;
    }
}

/// Gives a node its children, according to its kind. False if it comes to nothing.
bool Expander::fill(Node& node, const Scope& scope, const Attributes& given) {
    const std::string tag = node.tag;
    if (tag == "use") return fillUse(node, scope, given);
    if (tag == "for") {
        fillLoop(node, scope);
    } else if (tag == "children") {
        if (scope.uses.empty()) return false;
        // With the innermost use taken off, a <children/> among these children means the next use
        // out. The variables stay those of the definition, so what the use holds can read them.
        Scope outer = scope;
        outer.uses.pop_back();
        node.tag = "g";
        node.children = children(scope.uses.back(), outer);
    } else if (tag == "clip" || tag == "view") {
        fillTimeline(node, scope,
                     [this, source = node.source](const Scope& now) { return children(source, now); });
    } else if (kPaint.contains(tag) || kServers.contains(tag) || kStaging.contains(tag) ||
               tag.starts_with("fe")) {
        node.children = children(node.source, scope);
        if (scope.still && kStaging.contains(tag)) node.tag = "g";
    } else {
        throw BadValue("there is no element <" + tag + ">");
    }
    return !(scope.still && node.says("hidden", "yes"));
}

bool Expander::fillUse(Node& node, Scope scope, const Attributes& given) {
    const Source target = sources_.find(take(node, "href"), node.source.file->folder);
    scope.uses.push_back(node.source);
    // Captures by value, because a clip's body keeps this and runs it after fillUse has returned.
    const auto inlined = [this, target, given](const Scope& now) {
        auto inner = element(target, now, given);
        return inner ? std::vector{std::move(*inner)} : std::vector<Node>{};
    };

    node.tag = "g";
    // A name or a frame count turns the use of a plain drawing into a clip of its own, whose
    // contents are expanded anew for each moment.
    if (!isClip(sources_, target) && (node.has("name") || node.has("frames"))) {
        node.tag = "clip";
        fillTimeline(node, scope, inlined);
        return true;
    }
    if (scope.still && node.has("start")) scope.start = static_cast<int>(node.number("start", 1));
    node.children = inlined(scope);
    // The use and its clip become one node; otherwise the clip would stand inside a group, without
    // the use's name and other attributes.
    if (node.children.size() == 1 && node.children[0].tag == "clip") {
        overlay(node, std::move(node.children[0]));
        node.children.clear();
    }
    return !(scope.still && node.says("hidden", "yes"));
}

void Expander::fillLoop(Node& node, const Scope& scope) {
    if (!node.has("each") || !node.has("in")) throw BadValue("a <for> needs each and in");
    const std::string each = take(node, "each");
    const std::string count = take(node, "count");
    node.tag = "g";
    int position = 0;
    for (const auto& word : readList(take(node, "in"))) {
        Scope turn = scope;
        turn.set(each, word);
        turn.set(count, std::to_string(++position));
        Node group{.source = node.source, .tag = "g", .position = position};
        // Counted for each turn, so that one turn reading the frame does not mark the other turns
        // as varying.
        const long frameReadsBefore = frameReads_;
        group.children = children(node.source, turn);
        group.varies = frameReads_ != frameReadsBefore;
        node.children.push_back(summed(std::move(group)));
    }
}

template <typename Body>
void Expander::fillTimeline(Node& node, const Scope& scope, Body body) {
    node.body = [scope, body](const Moment& moment) {
        Scope now = scope;
        now.moment = moment;
        return body(now);
    };
    if (!scope.still) return;

    Scope now = scope;
    // The use's start goes before the clip's own: start 3 on the use and 1 on the clip give frame
    // 3. It is then cleared, so that clips further in do not take it over.
    now.moment.frame = scope.start.value_or(static_cast<int>(node.number("start", 1)));
    now.start.reset();
    node.tag = "g";
    // A still has no pose to carry the rotation, so it goes into the matrix.
    node.matrix = node.matrix * Affine::rotation(node.number("rotation", 0));
    node.children = body(now);
}

/// Points each url(#name) in a value at the server as it is written out for this scope.
std::string Expander::linked(Node& node, std::string value, const Scope& scope) {
    for (auto open = value.find("url("); open != std::string::npos; open = value.find("url(", open + 1)) {
        const auto begin = open + 4;
        const auto length = value.find(')', begin) - begin;
        const Server found =
            server(sources_.find(value.substr(begin, length), node.source.file->folder), scope);
        value.replace(begin, length, "#" + found.id);
        // Whatever uses a filter paints beyond its shape, so the filter's reach is added to the
        // node's own.
        node.reach += found.reach;
    }
    return value;
}

Expander::Server Expander::server(const Source& source, const Scope& scope) {
    if (const auto known = constantServers_.find(source.node); known != constantServers_.end())
        return known->second;

    const long scopeReadsBefore = scopeReads_;
    Scope flat = scope;
    // What stands in a server is written out flat, with clips and views as plain groups.
    flat.still = true;
    Node node = element(source, flat).value_or(Node{.tag = "g"});
    if (node.tag == "clipPath") {
        std::vector<Node> shapes;
        gatherShapes(node, {}, shapes);
        node.children = std::move(shapes);
    }
    // The id comes from the markup before an id is added to it, so equal contents get equal ids
    // and are stored once, whichever scope they came from.
    Server result{.id = "_" + hex(pack::checksum(markup(node, node.matrix))),
                  .reach = node.tag == "filter" ? 1 + spread(node) : 0};
    node.attributes["id"] = result.id;
    servers_.try_emplace(result.id, markup(node, node.matrix));
    // Kept by its XML node only if no variable or view was read on the way; otherwise another
    // scope could need a different result.
    if (scopeReads_ == scopeReadsBefore) constantServers_.emplace(source.node, result);
    return result;
}

std::string Expander::value(std::string_view text, const Scope& scope) {
    if (text.find_first_of("{@") == std::string_view::npos) return std::string(text);
    const Variables lookUp = variables(scope);
    std::string result = substitute(text, lookUp);
    // Leading spaces go, so that a value whose keyframes start after a space, or come from a
    // variable, is still recognised by its @.
    result.erase(0, result.find_first_not_of(' '));
    return result.starts_with('@') ? keyframed(result, std::stoi(lookUp("frame"))) : result;
}

Variables Expander::variables(const Scope& scope) {
    // The function holds the scope by reference and must not outlive it.
    return [this, &scope](const std::string& name) {
        ++scopeReads_;
        if (name == "zoom") return written(scope.zoom);
        if (name == "frame") {
            ++frameReads_;
            return std::to_string(scope.moment.frame);
        }
        // Walks from the innermost binding outwards. The names zoom and frame were answered
        // before, so a binding cannot replace them.
        for (const Binding* binding = scope.bindings.get(); binding != nullptr;
             binding = binding->outer.get()) {
            if (binding->name == name) return binding->value;
        }
        throw BadValue("nothing sets {" + name + "}");
    };
}

}  // namespace bake
