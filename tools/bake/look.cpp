/*
 * Turns each shot into a PNG. A shot is split at its commas: the first part picks a definition or
 * a labelled view, which is expanded into a tree of drafts, and the others change clips in that
 * tree. The pictures that the changed tree shows are then commissioned. Painting jobs for all the
 * shots run before any drawing, because drawing fetches the finished pictures. Throughout, a clip
 * stands still on its start frame, and layers absent from that frame are passed over.
 */
#include "bake/look.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <sstream>

#include "bake/arranger.h"
#include "bake/composer.h"

namespace bake {
namespace {

using stage::Affine;
using stage::kScreen;
using stage::Rect;

// A separator at the end adds no empty part, and an empty text gives no parts, so "name=" yields
// one part and `change` rejects it.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

/// A shot changes the frames on which its own copy of the clips starts.
bool shown(const Draft& clip, const DraftLayer& layer) {
    return (layer.frames & stage::frameBit(clip.symbol.start)) != 0;
}

// Searches level by level, so of two clips with the same name the one nearer the top is found. The
// name "frame" matches the first child clip, whatever it is called. Clips on layers that are not
// shown cannot be found.
Draft* find(Draft& clip, const std::string& name) {
    std::deque<Draft*> waiting{&clip};
    for (; !waiting.empty(); waiting.pop_front()) {
        for (DraftLayer& layer : waiting.front()->layers) {
            auto* child = std::get_if<Draft>(&layer.content);
            if (child == nullptr || !shown(*waiting.front(), layer)) continue;
            if (child->symbol.name == name || name == "frame") return child;
            waiting.push_back(child);
        }
    }
    return nullptr;
}

// Each name in a dotted path is searched for below the clip found before it: door.knob=3 finds
// door, then knob inside it, and puts knob on frame 3.
void change(Draft& root, const std::string& instruction) {
    const auto sides = split(instruction, '=');
    if (sides.size() != 2)
        throw BadValue("\"" + instruction + "\" is not like name=3, name=show or name=hide");
    Draft* clip = &root;
    for (const auto& name : split(sides[0], '.')) {
        clip = find(*clip, name);
        if (clip == nullptr) throw BadValue(sides[0] + " is not in the shot");
    }
    stage::Symbol& symbol = clip->symbol;
    // Anything but "hide" clears the flag, so giving a frame number also reveals a hidden clip.
    symbol.hidden = sides[1] == "hide";
    if (sides[1] == "show") {
        // `commission` and `place` pass over a clip that is away from its opening pose, so that
        // pose replaces the whole list.
        if (clip->opensAt) symbol.poses = {*clip->opensAt};
        for (stage::Pose& pose : symbol.poses) pose.alpha = 1;
    } else if (!symbol.hidden) {
        // A number outside the clip's frames moves to the nearest end: 9 becomes 4 in a clip of
        // four frames.
        symbol.start = std::clamp(std::stoi(sides[1]), 1, symbol.frames);
    }
}

// Walks the tree as the drawing does and skips hidden and parked clips, so that unseen pictures
// are not painted. It must come after the changes, which decide what is seen.
void commission(const Draft& clip, Workshop& workshop, Jobs& jobs) {
    for (const DraftLayer& layer : clip.layers) {
        if (!shown(clip, layer)) continue;
        if (const auto* painting = std::get_if<Painting>(&layer.content))
            workshop.commission(*painting, jobs);
        const auto* child = std::get_if<Draft>(&layer.content);
        const bool parked =
            child != nullptr && child->opensAt && child->symbol.poses.front() != *child->opensAt;
        if (child != nullptr && !child->symbol.hidden && !parked) commission(*child, workshop, jobs);
    }
}

// Draws one tree onto one surface. Tap boxes are gathered on the way and outlined at the end, so
// that no picture covers them.
class Sketch {
public:
    Sketch(const Workshop& workshop, bool taps) : workshop_(workshop), taps_(taps) {}

    void save(const Draft& root, const std::filesystem::path& path) {
        cairo_set_source_rgb(pen(), .2, .17, .15);
        cairo_paint(pen());
        draw(root, 1);
        for (const auto& [name, box] : boxes_) outline(name, box);
        create_directories(path.parent_path());
        cairo_surface_write_to_png(surface_.get(), path.c_str());
    }

private:
    cairo_t* pen() { return context_.get(); }
    void trace(const Rect& r) { cairo_rectangle(pen(), r.x, r.y, r.width, r.height); }

    void draw(const Draft& clip, double alpha) {
        if (clip.symbol.window) {
            // This clip lasts until the parent's `cairo_restore`. The root has no parent, so
            // `outline` lifts its clip.
            trace(*clip.symbol.window);
            cairo_clip(pen());
        }
        for (const DraftLayer& layer : clip.layers) {
            if (!shown(clip, layer)) continue;
            // Keeps the clip and matrix of one layer from reaching the next.
            cairo_save(pen());
            if (const auto* painting = std::get_if<Painting>(&layer.content)) draw(*painting, alpha);
            if (const auto* wash = std::get_if<stage::Wash>(&layer.content)) draw(*wash, alpha);
            if (const auto* child = std::get_if<Draft>(&layer.content))
                place(*child, clip.symbol.start, alpha);
            cairo_restore(pen());
        }
    }

    // `frame` is the parent's frame, which picks the child's pose and taps; the child's own layers
    // go by its own start.
    void place(const Draft& child, int frame, double alpha) {
        const stage::Pose& pose = stage::onFrame(child.symbol.poses, frame);
        const Affine m = pose.matrix();
        // A matrix with no inverse would put the cairo context into an error state, and nothing
        // would be drawn from then on.
        if (child.symbol.hidden || m.determinant() == 0 || (child.opensAt && pose != *child.opensAt)) return;
        cairo_matrix_t c{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(pen(), &c);
        // Reads back the full matrix from child to screen. The boxes are stored in screen units,
        // because they are outlined after the transforms have been undone.
        cairo_get_matrix(pen(), &c);
        for (const Rect& box : stage::onFrame(child.symbol.taps, frame)) {
            if (taps_)
                boxes_.emplace_back(child.symbol.name, Affine{c.xx, c.yx, c.xy, c.yy, c.x0, c.y0}.apply(box));
        }
        // Alpha multiplies down the tree: .5 inside .5 draws at .25.
        draw(child, alpha * pose.alpha);
    }

    void draw(const Painting& painting, double alpha) {
        const Painted painted = workshop_.fetch(identify(painting));
        if (painted.webp.empty()) return;
        const Surface picture = decode(painted);
        trace(painted.rect);
        // The clip is set in the layer's own units, before the scaling to pixels. It also bounds
        // the padding below, which would otherwise spread the picture's edge pixels over
        // everything around it.
        cairo_clip(pen());
        cairo_translate(pen(), painted.rect.x, painted.rect.y);
        // A picture has `density` pixels to a unit: at density 2, 200 pixels cover 100 units.
        cairo_scale(pen(), 1 / painting.density, 1 / painting.density);
        cairo_set_source_surface(pen(), picture.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(pen()), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(pen(), alpha);
    }

    void draw(const stage::Wash& wash, double alpha) {
        // The colour is packed as red, green, blue from the high byte down, so 0xff0000 gives 1,
        // 0, 0.
        const auto channel = [&](int shift) { return ((wash.colour >> shift) & 0xff) / 255.0; };
        cairo_set_source_rgba(pen(), channel(16), channel(8), channel(0), alpha * wash.alpha);
        trace(wash.rect);
        cairo_fill(pen());
    }

    /// Red where a finger would find it too small.
    void outline(const std::string& name, const Rect& box) {
        // The shorter side decides: 200 by 60 is red, 64 by 64 is green.
        const bool small = std::min(box.width, box.height) < 64;
        cairo_reset_clip(pen());
        cairo_set_source_rgb(pen(), small ? 1 : 0, small ? .2 : 1, .3);
        trace(box);
        cairo_stroke(pen());
        cairo_set_font_size(pen(), 15);
        cairo_move_to(pen(), box.x + 4, box.y + 16);
        cairo_show_text(pen(), name.c_str());
        // Showing text leaves a current point behind, which is dropped before the next box.
        cairo_new_path(pen());
    }

    const Workshop& workshop_;
    bool taps_;
    std::vector<std::pair<std::string, Rect>> boxes_;
    // Declared before the context, which is made from it and is destroyed first.
    Surface surface_ = blankSurface(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
    Context context_{cairo_create(surface_.get()), &cairo_destroy};
};

/// A definition by itself in a view, at `matrix`.
Draft alone(Workshop& workshop, const std::string& id, const Affine& matrix) {
    // The magnification goes into the expansion as well as the matrix, so the definition is
    // expanded for the size at which it will be seen.
    Node subject = workshop.expand(id, matrix.magnification());
    subject.matrix = matrix * subject.matrix;
    subject.attributes.erase("opens-at");
    Node root{.source = subject.source, .tag = "clip"};
    // Refers to the local `subject`, so it can be called only while this function runs.
    root.body = [&](const Moment&) { return std::vector{subject}; };
    Draft draft = compose(root);
    workshop.measure(draft);
    return draft;
}

/// A room as it stands; anything smaller, filling the screen.
Draft definition(Workshop& workshop, const std::string& id) {
    // This first draft serves only to find the bounds.
    Draft first = alone(workshop, id, {});
    const Rect bounds = arrange(first);
    // Fits the subject into 92% of the screen, at most six times enlarged. Half the screen each
    // way gives 1.84; a tenth would give 9.2 and is held to 6.
    const double zoom =
        std::min({.92 * kScreen.width / bounds.width, .92 * kScreen.height / bounds.height, 6.0});
    // Read from right to left: the subject's centre goes to the origin, is scaled there, then
    // moves to the centre of the screen.
    const Affine fit = Affine::translation(kScreen.centre().x, kScreen.centre().y) *
                       Affine::scaling(zoom, zoom) *
                       Affine::translation(-bounds.centre().x, -bounds.centre().y);

    // Expanded afresh, since the zoom is now known. Bounds that cover more than nine tenths of the
    // screen keep their own place and size.
    Draft draft =
        alone(workshop, id, bounds.intersected(kScreen).area() > .9 * kScreen.area() ? Affine{} : fit);
    for (DraftLayer& layer : draft.layers) layer.screen = kScreen;
    arrange(draft);
    return draft;
}

Draft view(Workshop& workshop, const std::string& label) {
    Draft draft = compose(workshop.expand(workshop.name()), {{label}});
    const auto& labels = draft.symbol.labels;
    const auto found = std::ranges::find(labels, label);
    if (found == labels.end()) throw BadValue("there is no view \"" + label + "\"");
    // Frames count from 1, so the third label stands for frame 3.
    draft.symbol.start = static_cast<int>(found - labels.begin()) + 1;
    workshop.measure(draft);
    arrange(draft);
    // The game puts the second level's origin 64 units to the right.
    const auto inView =
        std::ranges::find_if(draft.layers, [](const DraftLayer& layer) { return layer.screen.has_value(); });
    // `Sketch` does not apply the root's own pose, so the draft becomes the child of an empty
    // root, where the shift above takes effect.
    Draft screen;
    if (inView != draft.layers.end())
        draft.symbol.poses = {{.x = -inView->screen->x, .y = -inView->screen->y}};
    screen.layers.push_back({1, std::move(draft)});
    return screen;
}

}  // namespace

void look(const Folders& folders, const std::string& pack, const std::vector<std::string>& shots) {
    Workshop workshop(folders, pack);
    // The drawing jobs keep references to these drafts, and a deque does not move its elements as
    // it grows.
    std::deque<Draft> drafts;
    Jobs painting;
    Jobs drawing;
    for (const auto& shot : shots) {
        auto parts = split(shot, ',');
        // The word may stand anywhere in the shot; it is removed here so that it is not taken for
        // a change.
        const bool taps = std::erase(parts, "taps") > 0;
        const std::string& subject = parts.at(0);
        Draft& draft = drafts.emplace_back(subject.starts_with('#') ? definition(workshop, subject.substr(1))
                                                                    : view(workshop, subject));
        for (std::size_t i = 1; i < parts.size(); ++i) change(draft, parts[i]);
        commission(draft, workshop, painting);

        // The whole shot names the file, without a leading #: "#door,frame=2" becomes
        // "door,frame=2.png".
        const auto path = folders.build / "look" / (shot.substr(shot.starts_with('#') ? 1 : 0) + ".png");
        drawing.emplace_back([&workshop, &draft, taps, path] { Sketch(workshop, taps).save(draft, path); });
        std::cout << path.string() << std::endl;
    }
    runApart("painting", painting);
    runApart("drawing", drawing);
}

}  // namespace bake
