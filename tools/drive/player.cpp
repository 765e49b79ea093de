/*
 * Plays the game through the stage as a finger would, and answers questions about what is there. A
 * path goes through matches, which lists the clips that answer to it, and clip, which settles on
 * one; reach then looks among the stage's tap areas for a point that leads to that clip's handler.
 * Paths are resolved before the stage is touched, so a Refusal leaves the game as it was.
 */
#include "drive/player.h"

#include <algorithm>
#include <iostream>

namespace drive {
namespace {

using stage::Clip;
using stage::Point;

bool onScreen(const Clip& clip) {
    // A clip with empty bounds starts from the whole screen, so its ancestors' visibility and
    // windows decide.
    stage::Rect seen = clip.bounds().empty() ? stage::kScreen : clip.bounds().intersected(stage::kScreen);
    for (const Clip* each = &clip; each != nullptr; each = each->parent()) {
        // A determinant of 0 means the clip is squashed to a line or a point and covers no area.
        if (!each->visible() || each->toStage().determinant() == 0) return false;
        if (const auto& window = each->symbol().window)
            seen = seen.intersected(each->toStage().apply(*window));
    }
    return !seen.empty();
}

/// Keeps those that pass the test, unless none does.
template <typename Test>
void prefer(std::vector<const Clip*>& clips, Test test) {
    if (clips.size() > 1 && std::ranges::any_of(clips, test)) std::erase_if(clips, std::not_fn(test));
}

}  // namespace

const pack::Content& bakedContent() {
    // A local static is filled on the first call and lives until the program ends, so every Player
    // can share its library.
    static const pack::Content kContent = [] {
        pack::Content content;
        for (const auto& file : std::filesystem::directory_iterator(GRAVELUNE_PACKS_DIR)) {
            if (file.path().extension() == ".pack") content.load(GRAVELUNE_PACKS_DIR, file.path().stem());
        }
        return content;
    }();
    return kContent;
}

platform::Settings shippedSettings() {
    return platform::readSettings(GRAVELUNE_SETTINGS_FILE, std::cerr);
}

// The order of the members matters: services_ is made from recorder_ and store_, and shell_ takes
// stage_ and services_, so it comes last.
Player::Player(Setup setup)
    : store_(std::move(setup.store)),
      services_(recorder_.services(*store_, std::move(setup.settings))),
      stage_(bakedContent().library()),
      shell_(stage_, services_, std::move(setup.levels), nature::seededSource(setup.seed)) {}

void Player::tap(Point point) {
    beforeTap(point);
    stage_.press(point);
    stage_.release(point);
    afterTap();
}

void Player::drag(const std::string& from, const std::string& to) {
    // The start must be a point that a tap reaches, while the end is merely the middle of the
    // target's bounds.
    drag(pointOn(from), clip(to).bounds().centre());
}

void Player::drag(Point from, Point to) {
    constexpr int kSteps = 4;
    stage_.press(from);
    for (int step = 1; step <= kSteps; ++step) {
        const double share = 1.0 * step / kSteps;
        // From x 0 to x 100 the moves go to 25, 50, 75 and 100, so the pointer is at the target
        // before the release.
        stage_.move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    stage_.release(to);
}

const rooms::Level& Player::level() const {
    const auto* level = dynamic_cast<const rooms::Level*>(shell_.bgClip());
    // The cast gives null both when there is no clip and when it is not a level.
    if (level == nullptr) throw Refusal("no level is being played");
    return *level;
}

std::vector<int> Player::bar() const {
    std::vector<int> numbers;
    for (const rooms::ItemId item : level().bar().items()) numbers.push_back(item.number);
    return numbers;
}

std::vector<const Clip*> Player::matches(const std::string& path) const {
    std::vector<const Clip*> found;
    for (const Clip* clip : stage_.root().descendants()) {
        if (!clip->name().empty() && rooms::answersTo(*clip, path)) found.push_back(clip);
    }
    return found;
}

const Clip& Player::clip(const std::string& path) const {
    auto found = matches(path);
    if (found.empty()) throw Refusal("there is no " + path);
    if (found.size() > 1) {
        // Decided once for the whole list: if some match can be tapped, reach is the test,
        // otherwise being on screen is. Should several still remain, the path is refused rather
        // than guessed at.
        const bool anyInReach =
            std::ranges::any_of(found, [this](const Clip* each) { return reach(*each).has_value(); });
        prefer(found,
               [&](const Clip* each) { return anyInReach ? reach(*each).has_value() : onScreen(*each); });
    }
    if (found.size() > 1) throw Refusal(path + " could be " + found[0]->path() + " or " + found[1]->path());
    return *found[0];
}

std::optional<Reach> Player::reach(const Clip& clip) const {
    const auto areas = stage_.tapAreas();
    // The clip's own handler comes first; a handler inside it counts only if that one has no
    // reachable point.
    if (auto own = reachOf(areas, [&](const Clip& hit) { return handlerOf(&hit) == &clip; })) return own;
    return reachOf(areas, [&](const Clip& hit) {
        const Clip* handler = handlerOf(&hit);
        return handler != nullptr && handler->within(clip);
    });
}

Point Player::pointOn(const std::string& path) const {
    const auto found = reach(clip(path));
    if (!found) throw Refusal("no tap reaches " + path);
    return found->point;
}

bool Player::canTap(const std::string& path) const {
    // Unlike clip, this does not refuse a path with no match or several: none gives false, and one
    // reachable match is enough.
    return std::ranges::any_of(matches(path), [this](const Clip* each) { return reach(*each).has_value(); });
}

bool Player::shows(const std::string& path) const {
    return std::ranges::any_of(matches(path), [](const Clip* each) { return onScreen(*each); });
}

std::vector<Player::Reachable> Player::reachable() const {
    const auto areas = stage_.tapAreas();
    std::vector<const Clip*> tried;
    std::vector<Reachable> result;
    for (const stage::TapArea& area : areas) {
        const Clip* handler = handlerOf(area.clip);
        if (handler == nullptr || std::ranges::count(tried, handler) > 0) continue;
        // Noted before the search, so a handler with several areas is looked up once, even if no
        // point is found for it.
        tried.push_back(handler);
        if (const auto found = reachOf(areas, [&](const Clip& hit) { return handlerOf(&hit) == handler; })) {
            result.push_back({handler, *found});
        }
    }
    return result;
}

}  // namespace drive
