/*
 * Builds the rows of a design, checks the names in them against the content, and matches clips to
 * paths. The builders only put together data and actions; nothing acts until a level runs them.
 * `check` compares names alone, whereas `answersTo` also looks at how the clips are nested.
 */
#include "rooms/design.h"

#include <algorithm>
#include <set>

namespace rooms {
namespace {

using Names = std::set<std::string_view>;

// An empty list gives a condition that fails in every view, so `only({})` would rule a restore out
// and `except({})` would leave it as it was.
Condition inAnyOf(const Labels& views) {
    std::vector<Condition> each;
    std::ranges::transform(views, std::back_inserter(each), viewIs);
    return any(std::move(each));
}

// The set holds views into the symbol tree, which must therefore outlive it.
void gatherNames(const stage::Symbol& symbol, Names& names) {
    names.insert(symbol.name);
    for (const stage::Layer& layer : symbol.layers) {
        if (const auto* child = std::get_if<stage::Symbol>(&layer.content)) gatherNames(*child, names);
    }
}

// Takes the path apart at its dots: "bottles.z1" asks for "bottles", then for "z1", each anywhere
// in the content and not one inside the other. An empty path passes at once, which is how a room
// without a parent or a rule without a target gets through.
void require(const Names& names, std::string_view path) {
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find('.'));
        if (!names.contains(name)) throw stage::Missing("the level's content has no " + std::string(path));
        // The last name has no dot behind it, so its size plus one would run past the end without
        // the `min`.
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
}

}  // namespace

FrameScript at(int frame, Actions actions) {
    return {frame, frame, std::move(actions)};
}

// Each arrival schedules only the next step, and the frame it leads to schedules the one after.
// For `steps(1, 4)` the script covers frames 1 to 3, so arriving at 4 ends the chain.
FrameScript steps(int first, int last, Milliseconds beat) {
    const Action step = [beat](const Context& c) { after(beat, {gotoFrame(c.self.frame() + 1)})(c); };
    return {first, last - 1, {step}};
}

FrameScript opensBy(std::string buttonName, FlagId flag) {
    return at(1, {button(std::move(buttonName), {set(flag), gotoFrame(2)})});
}

// Returns a narrowed copy: the restore's own condition must still hold as well, and the original
// row is unchanged.
Restore Restore::only(const Labels& views) const {
    return {prop, all({inAnyOf(views), condition}), actions};
}

Restore Restore::except(const Labels& views) const {
    return {prop, all({no(inAnyOf(views)), condition}), actions};
}

Restore restore(std::string prop, Condition condition, int frame) {
    return {std::move(prop), std::move(condition), {gotoFrame(frame)}};
}

Restore hiddenOnce(std::string prop, Condition condition) {
    return {std::move(prop), std::move(condition), {[](const Context& c) { c.self.hide(); }}};
}

void check(const Design& design, const stage::Symbol& content) {
    const Names labels(content.labels.begin(), content.labels.end());
    Names names;
    gatherNames(content, names);

    for (const View& view : design.views) {
        require(labels, view.label);
        require(labels, view.parent);
    }
    for (const Prop& prop : design.props) {
        require(names, prop.name);
        for (const auto& label : prop.liveIn) require(labels, label);
    }
    for (const Restore& restore : design.restores) require(names, restore.prop);
    for (const UseRule& rule : design.uses) {
        require(names, rule.target);
        require(names, rule.starts);
    }
}

bool answersTo(const stage::Clip& clip, std::string_view path) {
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return clip.name() == path;
    if (clip.name() != path.substr(dot + 1)) return false;
    // Every ancestor is tried, so other clips may stand between the names: "bottles.z1" also
    // matches a `z1` two levels below `bottles`.
    for (const stage::Clip* above = clip.parent(); above != nullptr; above = above->parent()) {
        if (answersTo(*above, path.substr(0, dot))) return true;
    }
    return false;
}

}  // namespace rooms
