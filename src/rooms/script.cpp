/*
 * Turns the words of a level's tables into closures. Building a condition or an action touches no
 * level: it stores its arguments, and the level and the acting clip arrive with the `Context` when
 * it runs. Larger words are made of smaller ones, with `run` passing one context down a list,
 * while `as`, `asLevel` and `ifPresent` put another clip in its place. Paths and conditions are
 * thus resolved at the moment of acting, against the state of that moment.
 */
#include "rooms/script.h"

#include <algorithm>

#include "rooms/level.h"

namespace rooms {
namespace {

// Wraps a host method that takes no arguments; the host is fetched from the level each time the
// action runs.
Action ask(void (shell::LevelHost::*service)()) {
    return [service](const Context& c) { (c.level.host().*service)(); };
}

}  // namespace

// Keeps the flag's number and asks the level at each test, so the same condition starts to hold
// once the flag is set.
Condition::Condition(FlagId flag) : test_([flag](const Level& level) { return level.isSet(flag); }) {}

Condition always() {
    // A default condition has an empty test, which `holds` counts as true.
    return {};
}

Condition never() {
    return no(always());
}

Condition no(Condition condition) {
    return Condition(
        [condition = std::move(condition)](const Level& level) { return !condition.holds(level); });
}

// Stops at the first condition that fails. An empty list holds.
Condition all(std::vector<Condition> conditions) {
    return Condition([conditions = std::move(conditions)](const Level& level) {
        return std::ranges::all_of(conditions, [&](const Condition& each) { return each.holds(level); });
    });
}

// Some condition holds exactly when not all of them fail, so each is negated, then their
// conjunction. With one true and one false the negations are false and true, `all` fails, and the
// result holds. An empty list never holds.
Condition any(std::vector<Condition> conditions) {
    std::ranges::transform(conditions, conditions.begin(), no);
    return no(all(std::move(conditions)));
}

Condition taken(ItemId item) {
    return Condition([item](const Level& level) { return level.hasTaken(item); });
}

Condition selected(ItemId item) {
    // With nothing selected the empty optional equals no item, and the condition fails.
    return Condition([item](const Level& level) { return level.selection() == item; });
}

Condition viewIs(std::string label) {
    return Condition([label = std::move(label)](const Level& level) { return level.view() == label; });
}

Condition panelOpen() {
    return Condition([](const Level& level) { return level.panelOpen(); });
}

void run(const Actions& actions, const Context& context) {
    for (const Action& action : actions) action(context);
}

// The condition is tested once, before either list starts, so actions that change it do not switch
// lists midway. Without `otherwise` a failed condition does nothing.
Action when(Condition condition, Actions actions, Actions otherwise) {
    return [condition = std::move(condition), actions = std::move(actions), otherwise = std::move(otherwise)](
               const Context& c) { run(condition.holds(c.level) ? actions : otherwise, c); };
}

Action once(FlagId flag, Actions actions) {
    // The flag goes first, so if one of the actions sets off the same step again, it finds the
    // flag set and does nothing.
    actions.insert(actions.begin(), set(flag));
    return when(no(flag), std::move(actions));
}

Action after(Milliseconds delay, Actions actions) {
    return [delay, actions = std::move(actions)](const Context& c) {
        // The list and the context are copied into the callback, which runs after this call has
        // returned. The context holds references, so its copy still means the same level and clip.
        c.self.after(delay, [actions, c] { run(actions, c); });
    };
}

Action asLevel(Actions actions) {
    // Swaps in the level's own clip as `self`, so an `after` inside is timed by that clip and not
    // by the prop.
    return [actions = std::move(actions)](const Context& c) { run(actions, c.level.context()); };
}

Action as(std::string path, Actions actions) {
    // The path is looked up at each run, below the clip that acts then, so one action can serve
    // every copy of a prop.
    return [path = std::move(path), actions = std::move(actions)](const Context& c) {
        run(actions, {c.level, c.self.child(path)});
    };
}

Action ifPresent(std::string path, Actions actions) {
    return [path = std::move(path), actions = std::move(actions)](const Context& c) {
        // `find` gives null where there is no such clip, and the actions are then skipped.
        if (stage::Clip* clip = c.self.find(path)) run(actions, {c.level, *clip});
    };
}

Action set(FlagId flag) {
    return [flag](const Context& c) { c.level.set(flag); };
}

Action give(ItemId item) {
    return [item](const Context& c) { c.level.give(item); };
}

Action consume(ItemId item) {
    return [item](const Context& c) { c.level.bar().remove(item); };
}

Action putAway(ItemId item) {
    return [item](const Context& c) { c.level.bar().icon(item).hide(); };
}

Action bringBack(ItemId item) {
    return [item](const Context& c) { c.level.bar().showIcon(item); };
}

Action iconFrame(ItemId item, Condition condition, int frame) {
    return when(std::move(condition),
                {[item, frame](const Context& c) { c.level.bar().icon(item).gotoFrame(frame); }});
}

Action gotoFrame(int frame) {
    return [frame](const Context& c) { c.self.gotoFrame(frame); };
}

Action playFrom(int frame) {
    return [frame](const Context& c) { c.self.playFrom(frame); };
}

Action stop() {
    return [](const Context& c) { c.self.stop(); };
}

Action send(std::string path, int frame) {
    // The path is resolved before the frame is set, so `gotoFrame` acts on the clip found and not
    // on the sender.
    return as(std::move(path), {gotoFrame(frame)});
}

Action show(std::string path) {
    return [path = std::move(path)](const Context& c) { c.self.child(path).show(); };
}

Action hide(std::string path) {
    return [path = std::move(path)](const Context& c) { c.self.child(path).hide(); };
}

Action button(std::string path, Actions actions) {
    return [path = std::move(path), actions = std::move(actions)](const Context& c) {
        // The handler keeps its own copies of the list and the context, as a tap comes long after
        // the wiring is done.
        c.level.wire(c.self.child(path), [actions, c] { run(actions, c); });
    };
}

Action leadsTo(std::string path, std::string view) {
    return button(std::move(path), {go(std::move(view))});
}

Action hotSpots(const std::string& prefix, const std::vector<std::string>& views) {
    Actions links;
    // The number is taken from the links made so far: the first view finds the list empty and gets
    // 1, the second gets 2. The order of `views` must therefore follow the numbering of the clips.
    for (const auto& view : views) links.push_back(leadsTo(prefix + std::to_string(links.size() + 1), view));
    // An `Action` is one function, so the list is packed into a step that always runs it whole.
    return when(always(), std::move(links));
}

Action offer(ItemId item) {
    // The acting clip is the holder, so the pick-up is looked for below it.
    return [item](const Context& c) { c.level.offer(item, c.self); };
}

Action target(std::string path) {
    return [path = std::move(path)](const Context& c) { c.level.makeTarget(c.self.child(path)); };
}

Action go(std::string view) {
    // Passes the acting clip as the mover, which `leavingView` receives before the view changes.
    return [view = std::move(view)](const Context& c) { c.level.go(view, c.self); };
}

Action showResultIn(const std::string& view) {
    // `go` ignores the view on show, so that case repeats the set-up directly. This is no new
    // entry: the back button's target stays and `viewEntered` does not run.
    return when(viewIs(view), {[](const Context& c) { c.level.setUpView(); }}, {go(view)});
}

Action backTo(std::string view) {
    // Entering a view resets the target to the view's parent before its set-up runs, so a target
    // given in the set-up stands until the next entry.
    return [view = std::move(view)](const Context& c) { c.level.leadBackTo(view); };
}

Action advert() {
    return ask(&shell::LevelHost::interAdFun);
}

Action hideOptions() {
    // Calls the level and not the host, because the method is virtual and a template may have
    // buttons of its own to take away.
    return [](const Context& c) { c.level.hideOptions(); };
}

Action stopClock() {
    return ask(&shell::LevelHost::stopClock);
}

Action takeScore() {
    return ask(&shell::LevelHost::takeScore);
}

Action scoreFunc() {
    return ask(&shell::LevelHost::scoreFunc);
}

Action incFunc() {
    return ask(&shell::LevelHost::incFunc);
}

Action tweeningFunc() {
    // Also the level's own: it moves the banner and asks the host for the next page at the end.
    return [](const Context& c) { c.level.tweeningFunc(); };
}

}  // namespace rooms
