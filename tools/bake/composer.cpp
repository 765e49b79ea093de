/*
 * Plays a clip frame by frame and turns the nodes that stand on each frame into layers, keyed by
 * paint order and content, so that what stays the same on several frames becomes one layer with
 * several frame bits. Place carries transforms, opacity, filters and markup from the groups down
 * to the pieces. Child clips are only noted as sightings during the frames; once all frames are
 * done, each is composed by a Timeline of its own at its largest size, and its sightings become
 * its poses.
 */
#include "bake/composer.h"

#include <algorithm>
#include <sstream>

#include "bake/values.h"

namespace bake {
namespace {

using stage::Affine;
using stage::Pose;
using stage::Rect;

/// What the groups round a node hand down to it.
struct Place {
    Affine matrix;  ///< To the units of the clip.
    /// The groups whose attributes every piece inside must repeat. From the first one that is more than
    /// inherited style, transforms go into this markup too, and `outer` stays behind.
    std::string opening;
    std::string closing;
    Affine outer;
    bool sealed = false;
    double reach = 0;  ///< Of the filters on those groups, in the clip's units.
    double opacity = 1;
    bool lit = true;
    std::optional<Rect> screen;
    // The positions from the clip's contents down to the node. They compare from the front, so {2,
    // 5} is painted before {3, 1}.
    std::vector<int> order;

    /// Where a node must stand inside `opening`.
    Affine inner(const Node& node) const {
        return sealed ? outer.inverse() * matrix * node.matrix : Affine{};
    }
};

bool hasEffect(const Node& node) {
    return node.has("filter") || node.has("clip-path") || node.has("mask") || node.has("style");
}

/// Groups are taken apart where that lets filters work on small canvases and frames share their paint.
bool worthOpening(const Node& node) {
    // A staged group has to be opened, or the clips, lights and washes in it would vanish into one
    // piece's markup. Any other group with an opacity stays whole: faded one by one, overlapping
    // shapes would show through each other.
    if (node.tag != "g") return false;
    return node.staged || (!hasEffect(node) && !node.has("opacity") && (node.varies || node.reach > 0));
}

Place entered(Place place, const Node& group) {
    Attributes repeated = group.attributes;
    repeated.erase("opacity");
    const Affine full = place.matrix * group.matrix;
    // The group that first seals the place still counts towards outer, since sealed is set only
    // further down; from the next group on, outer stands still.
    if (!place.sealed) place.outer = full;
    if (place.outer.determinant() != 0 && full.determinant() != 0) {
        // Each wrapper undoes its own transform, so that what it holds can be placed from `outer` alone.
        const Affine at = place.sealed && hasEffect(group) ? place.outer.inverse() * full : Affine{};
        if (const auto tag = openingTag("g", repeated, at); tag != "<g>") {
            place.opening += tag + openingTag("g", {}, at.inverse());
            place.closing += "</g></g>";
        }
    }
    // Reach adds up over nested filters, in the clip's units: 5 in a group magnified twice gives
    // 10 more.
    if (group.has("filter")) place.reach += std::max(group.reach, 1.0) * full.magnification();
    place.sealed |= hasEffect(group);
    place.matrix = full;
    place.opacity *= group.number("opacity", 1);
    place.lit &= !group.says("lit", "no");
    return place;
}

Piece pieceOf(const Node& node, const Place& place) {
    std::string text = place.opening + markup(node, place.inner(node)) + place.closing;
    if (place.opacity < 1) text = "<g opacity=\"" + written(place.opacity) + "\">" + text + "</g>";
    const Affine full = place.matrix * node.matrix;
    // Unsealed, the whole transform stays here and out of the markup; sealed, the markup already
    // holds everything below outer.
    return {.source = node.source,
            .markup = std::move(text),
            .matrix = place.sealed ? place.outer : full,
            .reach = place.reach + node.reach * full.magnification(),
            .lit = place.lit && !node.says("lit", "no")};
}

std::vector<Rect> tapsOf(const Node& clip, const Affine& basis) {
    std::vector<Rect> boxes;
    std::istringstream list(clip.get("tap"));
    for (std::string box; std::getline(list, box, ';');) boxes.push_back(basis.apply(readRect(box)));
    return boxes;
}

template <typename T>
void shortenIfConstant(std::vector<T>& values) {
    // Reads the front, so the values must not be empty. Four equal poses shrink to one.
    if (std::ranges::count(values, values.front()) == std::ssize(values)) values.resize(1);
}

/// A child clip as it stands on one of its parent's frames.
struct Sighting {
    Moment moment;
    Node node;
    Place place;

    Affine matrix() const { return place.matrix * node.matrix; }
};

// Good for a single compose, which moves the draft out. The clip and the set of views are held by
// reference and must outlive it.
class Timeline {
public:
    Timeline(const Node& clip, Moment moment, Place inside,
             const std::optional<std::set<std::string>>& onlyViews)
        : clip_(clip), moment_(std::move(moment)), inside_(std::move(inside)), onlyViews_(onlyViews) {}

    Draft compose() {
        readSymbol();
        for (moment_.frame = 1; moment_.frame <= draft_.symbol.frames; ++moment_.frame) {
            // A clip without views of its own keeps the view it was handed, so that its contents
            // can still ask which view of an outer clip they stand in.
            if (!draft_.symbol.labels.empty())
                moment_.view = stage::onFrame(draft_.symbol.labels, moment_.frame);
            if (clip_.body) walk(clip_.body(moment_), inside_);
        }
        // Children wait until here because the largest sighting and the full row of poses are
        // known only after the last frame. Their layers already exist, with their frames, under
        // the same keys.
        for (const auto& [key, sightings] : children_) layers_[key].content = child(sightings);
        for (auto& [key, layer] : layers_) draft_.layers.push_back(std::move(layer));
        return std::move(draft_);
    }

private:
    /// Paint order, then what tells apart the things that one element becomes on different frames.
    using Key = std::pair<std::vector<int>, std::string>;

    void readSymbol() {
        stage::Symbol& symbol = draft_.symbol;
        if (clip_.body && moment_.view.empty()) findViews(clip_.body(moment_));
        symbol.name = clip_.get("name");
        // Without a frames attribute there is one frame for each view, and at least one: three
        // views give 3, none gives 1.
        symbol.frames = static_cast<int>(
            clip_.number("frames", std::max(1.0, 1.0 * static_cast<int>(symbol.labels.size()))));
        symbol.start = static_cast<int>(clip_.number("start", 1));
        symbol.solid = clip_.says("solid", "yes");
        symbol.hidden = clip_.says("hidden", "yes");
        if (symbol.frames < 1 || symbol.frames > stage::kMostFrames)
            throw BadValue("a clip has 1 to 64 frames");
        if (symbol.start < 1 || symbol.start > symbol.frames)
            throw BadValue("the clip has no such frame to start on");
        if (clip_.has("window")) symbol.window = inside_.matrix.apply(readRect(clip_.get("window")));
        if (clip_.tag == "field") {
            symbol.field = {readNumber(clip_.get("size")) * inside_.matrix.magnification(),
                            readColour(clip_.get("fill"))};
        }
        draft_.sharpness = clip_.number("sharpness", 1);
        draft_.moves = clip_.says("moves", "yes") || clip_.has("rotation");
        if (const auto at = readNumbers(clip_.get("opens-at")); at.size() >= 2) {
            draft_.opensAt = {at[0], at[1], draft_.sharpness, draft_.sharpness};
        }
    }

    void findViews(const std::vector<Node>& nodes) {
        auto& labels = draft_.symbol.labels;
        for (const Node& node : nodes) {
            // Inner nodes come first, so a view inside a group is listed before the group's later
            // siblings.
            findViews(node.children);
            if (node.tag != "view") continue;
            if (!node.has("label") || std::ranges::count(labels, node.get("label")) > 0) {
                node.source.fail("a view needs a label of its own");
            }
            labels.push_back(node.get("label"));
        }
    }

    void walk(const std::vector<Node>& nodes, const Place& round) {
        for (const Node& node : nodes) {
            Place place = round;
            // The order is part of a layer's key, so an element needs the same position on each
            // frame for its layers to be joined.
            place.order.push_back(node.position);
            node.source.blame([&] { visit(node, place); });
        }
    }

    void visit(const Node& node, const Place& place) {
        if (node.tag.empty()) throw BadValue("stray text: " + node.characters);
        if (node.tag == "view") return enterView(node, place);
        if (node.tag == "light") return addLight(node, place);
        if (node.tag == "wash") return addWash(node, place);
        if (node.tag == "clip" || node.tag == "field") {
            // Called for its effect alone: it makes the layer and marks the frame, while the
            // content follows at the end of compose.
            layer(place, node.get("name"));
            return children_[{place.order, node.get("name")}].push_back({moment_, node, place});
        }
        if (worthOpening(node)) return walk(node.children, entered(place, node));
        if (place.opacity > 0 && (place.matrix * node.matrix).determinant() != 0) {
            const Piece piece = pieceOf(node, place);
            // With markup and matrix in the key, a shape that stays put on frames 1 and 2 gives
            // one layer with both bits; if it moves between them it gives two.
            layer(place, piece.markup + written(piece.matrix)).content = piece;
        }
    }

    void enterView(const Node& view, const Place& place) {
        if (!view.says("label", moment_.view) || (onlyViews_ && !onlyViews_->contains(moment_.view))) return;
        Place inside = entered(place, view);
        // Taken after entering the view, so that the view's own transform counts: the screen is
        // then in the clip's units.
        inside.screen = inside.matrix.apply(stage::kScreen);
        walk(view.body(moment_), inside);
    }

    void addLight(Node light, const Place& place) {
        light.tag = "g";
        const Piece piece = pieceOf(light, place);
        layer(place, piece.markup).content = Light{piece};
    }

    void addWash(const Node& node, const Place& place) {
        const stage::Wash wash{(place.matrix * node.matrix).apply(readRect(node.get("at"))),
                               readColour(node.get("fill")), place.opacity * node.number("opacity", 1)};
        layer(place, markup(node, place.matrix) + written(wash.alpha)).content = wash;
    }

    DraftLayer& layer(const Place& place, const std::string& identity) {
        DraftLayer& found = layers_[{place.order, identity}];
        found.frames |= stage::frameBit(moment_.frame);
        found.screen = place.screen;
        return found;
    }

    Draft child(const std::vector<Sighting>& sightings) const {
        // It is painted at its largest, so that the game only ever shrinks it.
        const Sighting& largest = std::ranges::max(sightings, {}, [](const Sighting& sighting) {
            // Rounded to thousandths, so that tiny errors do not decide: 1.0001 and 1.0004 both
            // give 1000, and of equals the earliest sighting is taken.
            return std::round(sighting.matrix().magnification() * 1000);
        });
        return largest.node.source.blame([&] {
            const Affine basis = largest.matrix().linear();
            // Without this check poseOf would have to invert a matrix that has no inverse.
            if (basis.determinant() == 0) throw BadValue("the clip is scaled to nothing");
            Draft draft = Timeline(largest.node, largest.moment, inside(largest), onlyViews_).compose();
            draft.painted = poseOf(largest, basis);
            // Frames on which the child is absent get the painted pose as a filler. A child that
            // stands still on frames 2 and 3 of 4 thus has four equal poses, which shrink to one
            // below.
            draft.symbol.poses.assign(static_cast<std::size_t>(draft_.symbol.frames), draft.painted);
            draft.symbol.taps.assign(draft.symbol.poses.size(), tapsOf(largest.node, basis));
            for (const Sighting& sighting : sightings) {
                const auto index = static_cast<std::size_t>(sighting.moment.frame - 1);
                draft.symbol.poses[index] = poseOf(sighting, basis);
                draft.symbol.taps[index] = tapsOf(sighting.node, basis);
            }
            shortenIfConstant(draft.symbol.poses);
            shortenIfConstant(draft.symbol.taps);
            return draft;
        });
    }

    /// Only the origin is left to the child's pose; the rest of its transform goes into its contents.
    static Place inside(const Sighting& sighting) {
        // For a clip at (300, 200) and scale 2, the contents take the scale while the pose keeps
        // the shift. Opacity goes back to 1 because poseOf puts it into alpha and it would
        // otherwise count twice; screen and order start afresh in the child's own clip.
        Place place = entered(sighting.place, sighting.node);
        const Affine home = Affine::translation(-place.matrix.tx, -place.matrix.ty);
        place.matrix = place.matrix.linear();
        place.outer = home * place.outer;
        place.opacity = 1;
        place.screen.reset();
        place.order.clear();
        return place;
    }

    static Pose poseOf(const Sighting& sighting, const Affine& basis) {
        // Dividing by the basis gives scale relative to the largest sighting: that one comes out
        // at 1, one half its size at 0.5.
        Pose pose = Pose::from(sighting.matrix() * basis.inverse());
        pose.rotation += sighting.node.number("rotation", 0);
        pose.alpha = sighting.place.opacity * sighting.node.number("opacity", 1);
        // The game compares positions and angles exactly, so the sums above must leave no crumbs.
        for (double* value : {&pose.x, &pose.y, &pose.scaleX, &pose.scaleY, &pose.rotation}) {
            *value = readNumber(written(*value));
        }
        return pose;
    }

    const Node& clip_;
    Moment moment_;
    Place inside_;
    const std::optional<std::set<std::string>>& onlyViews_;
    Draft draft_;
    std::map<Key, DraftLayer> layers_;
    std::map<Key, std::vector<Sighting>> children_;
};

}  // namespace

// Starts with an empty moment, so its view is empty and the outermost clip looks for views of its
// own.
Draft compose(const Node& clip, const std::optional<std::set<std::string>>& onlyViews) {
    if (clip.tag != "clip") clip.source.fail("a pack's own definition must be a <clip>");
    return clip.source.blame([&] { return Timeline(clip, {}, entered({}, clip), onlyViews).compose(); });
}

}  // namespace bake
