/*
 * Runs a design on the level's clip and keeps the player's progress. A new clip passes through
 * `adopt`, which gives it the scripts of its props; a new frame of the level passes through
 * `enterView`, which sets up the view and applies the restores. Taps come in through `wire` and
 * change flags, taken items or the view. The handlers hold the level by address, so it must stay
 * alive as long as they can run.
 */
#include "rooms/level.h"

#include <algorithm>
#include <utility>

namespace rooms {

using stage::Clip;

Level::Level(Clip& clip, shell::LevelHost& host, const Manner& manner, Design design)
    : clip_(clip),
      host_(host),
      manner_(manner),
      design_(std::move(design)),
      bar_(clip, manner.bar, [this](ItemId item) { iconTapped(item); }) {
    // Comes before the hooks below, so a design with a wrong name throws before any view is
    // entered through them.
    check(design_, clip.symbol());
    clip.onBirth([this](Clip& born) { adopt(born); });
    clip.onFrame([this](int /*frame*/) { enterView(); });
    wire(clip.child(manner.backButton), [this] { backFunc(); });
}

void Level::adopt(Clip& clip) {
    if (banished_.contains(clip.name())) clip.hide();
    for (const Prop& prop : design_.props) {
        // Decided once, by the view on show when the clip is born. The handler below points into
        // `design_`, which is const and so keeps its props in place.
        const bool live = prop.liveIn.empty() || std::ranges::count(prop.liveIn, view()) > 0;
        if (!live || !answersTo(clip, prop.name)) continue;
        clip.onFrame([this, &clip, &prop](int frame) {
            for (const FrameScript& script : prop.frames) {
                if (frame >= script.first && frame <= script.last) run(script.actions, {*this, clip});
            }
        });
    }
}

const View& Level::currentView() const {
    const auto found = std::ranges::find(design_.views, view(), &View::label);
    if (found == design_.views.end())
        throw stage::Missing("the level has no design for " + std::string(view()));
    return *found;
}

void Level::go(std::string_view view, const Clip& mover) {
    if (view == this->view()) return;
    leavingView(mover);
    clip_.gotoLabel(view);
}

void Level::enterView() {
    // Counted before anything runs, so that a set-up still under way can tell that its view has
    // been left.
    ++entries_;
    parent_ = currentView().parent;
    clip_.child(manner_.backButton).setVisible(!parent_.empty());
    viewEntered();
    setUpView();
}

void Level::setUpView() {
    // A prop that is restored may send the level on, and the rest of this view's set-up is then void.
    const int entry = entries_;
    // If an action enters another view, `entries_` moves on, say from 4 to 5, while `entry` stays
    // 4, and the remaining actions and restores are passed over.
    for (const Action& action : currentView().setUp) {
        if (entry == entries_) action(context());
    }
    // Each condition is tested just before its own restore, so it sees the flags that earlier ones
    // have set.
    for (const Restore& restore : design_.restores) {
        if (entry == entries_ && restore.condition.holds(*this)) apply(restore);
    }
}

void Level::apply(const Restore& restore) {
    for (Clip* clip : clip_.descendants()) {
        // Tested clip by clip during the walk, because the actions run on one clip can change what
        // stands for the next.
        if (!clip->discarded() && answersTo(*clip, restore.prop) && standsInView(*clip)) {
            run(restore.actions, {*this, *clip});
        }
    }
}

// Climbs to the ancestor directly below the level's clip and asks whether that one stands on a
// single frame. The clip must lie below the level's, since the climb ends only there.
bool Level::standsInView(const Clip& clip) const {
    if (&clip == &clip_) return false;
    return clip.parent() == &clip_ ? clip.standsOnOneFrame() : standsInView(*clip.parent());
}

void Level::backFunc() {
    // Copied because `go` takes a mere view of the string, while entering the parent writes
    // `parent_` anew. It also means that `onBack` can't alter where this step leads.
    const std::string parent = parent_;
    run(design_.onBack, context());
    go(parent, clip_);
}

void Level::wire(Clip& button, stage::Step handler) const {
    button.makeButton(manner_.bar.gesture, std::move(handler));
}

void Level::unwire(Clip& button) const {
    button.off(manner_.bar.gesture);
}

std::string Level::pickUpName(ItemId item) const {
    return std::string(manner_.pickUpPrefix) + std::to_string(item.number);
}

void Level::offer(ItemId item, const Clip& holder) {
    wire(holder.child(pickUpName(item)), [this, item] { addToInventory(item); });
}

void Level::makeTarget(Clip& target) {
    wire(target, [this, &target] { targetTapped(target); });
}

/// False if it had been taken already.
bool Level::take(ItemId item) {
    banish(pickUpName(item));
    return taken_.insert(item).second;
}

// Unlike a pick-up, this does not run `onPickUp`. Both go through `take`, so an item that was
// taken and used up is not added again by either.
void Level::give(ItemId item) {
    if (take(item)) bar_.add(item);
}

void Level::addToInventory(ItemId item) {
    if (!take(item)) return;
    run(design_.onPickUp, context());
    bar_.add(item);
}

void Level::banish(const std::string& name) {
    // The stored name serves clips born later, which `adopt` hides; the loop deals with those
    // already there.
    banished_.insert(name);
    for (Clip* clip : clip_.descendants()) {
        if (clip->name() == name) clip->hide();
    }
}

bool Level::accepts(const UseRule& rule, const Clip& target) const {
    // The bar is asked too, because an item can leave it while still selected. The target is
    // compared by the clip's own name, so a dotted path would not match here.
    return selection_ && bar_.holds(*selection_) && std::ranges::count(rule.items, *selection_) > 0 &&
           (rule.target.empty() || rule.target == target.name()) && rule.needs.holds(*this);
}

// An item must be selected, or `value()` throws. It is read first, so a change of selection on the
// way does not alter which item is removed. `keepsItem` is tested after the flag is set and the
// prop started, and therefore sees both effects.
void Level::apply(const UseRule& rule) {
    const ItemId item = selection_.value();
    if (rule.sets) set(*rule.sets);
    if (!rule.starts.empty()) clip_.child(rule.starts).gotoFrame(rule.frame);
    if (!rule.keepsItem.holds(*this)) bar_.remove(item);
    run(rule.then, context());
    if (rule.advert) host_.interAdFun();
}

void Level::startClockOnce() {
    // `exchange` returns the old value, so the host is asked on the first call and not again.
    if (!std::exchange(gameStart_, true)) host_.startClock();
}

void Level::tweeningFunc() {
    Clip& banner = clip_.child("levelCompleted");
    banner.slideTo({575, 330}, 1s);
    // Counted from the start of the one-second slide, so the banner rests for 0.8 s before it
    // leaves.
    banner.after(1800ms, [this, &banner] {
        banner.slideTo({575, -330}, 1s);
        banner.after(1s, [this] { host_.goToPage(design_.nextPage); });
    });
}

}  // namespace rooms
