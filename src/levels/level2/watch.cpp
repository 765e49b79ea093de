#include <algorithm>
#include <array>

#include "levels/level2/tables.h"
#include "puzzles/needle.h"

// The pocket watch springs open when its hands are dragged to the time on the wall clock.
namespace level2 {

using namespace rooms;
using stage::Clip;
using stage::Event;

namespace {

struct Hand {
    std::string_view name;
    std::string_view tip;
    std::string_view zone;
    double drawnAt;  ///< The bearing in which it points before it is turned.
};

constexpr std::array kHands{Hand{"bigStroke", "hit", "hit1", 0}, Hand{"smallStroke", "kit", "hit2", -145}};

bool showsTheTime(const Clip& watch) {
    return std::ranges::all_of(
        kHands, [&](const Hand& hand) { return watch.child(hand.tip).overlaps(watch.child(hand.zone)); });
}

void springOpen(const Context& c) {
    for (const Hand& hand : kHands) {
        c.self.child(hand.name).off(stage::Gesture::Press);
        c.self.child(hand.name).setHandCursor(false);
    }
    run({once(Flag::WatchSet, {after(500ms, {gotoFrame(2)})})}, c);
}

void letGo(const Context& c, Clip& hand) {
    hand.unlisten(Event::Move);
    hand.unlisten(Event::Release);
    hand.setHandCursor(true);
    if (c.level.isSet(Flag::ClockSeen) && showsTheTime(c.self)) springOpen(c);
}

/// A hand is let go only once it has moved: after a mere tap it follows the next drag.
void follow(const Context& c, Clip& hand, double drawnAt) {
    const stage::Point pointer = c.self.pointer();
    const stage::Point pivot = hand.position();
    hand.set(&stage::Pose::rotation, puzzles::bearing({pointer.x - pivot.x, pointer.y - pivot.y}) - drawnAt);
    hand.listen(Event::Release, [c, &hand] { letGo(c, hand); });
}

void wireHands(const Context& c) {
    for (const Hand& each : kHands) {
        Clip& hand = c.self.child(each.name);
        hand.makeButton(stage::Gesture::Press, [c, &hand, &each] {
            hand.setHandCursor(false);
            hand.listen(Event::Move, [c, &hand, &each] { follow(c, hand, each.drawnAt); });
        });
    }
}

}  // namespace

std::vector<Prop> watch() {
    return {{"panelMc14", {}, {at(1, {wireHands}), at(2, {offer(Item::LyreKey)})}}};
}

}  // namespace level2
