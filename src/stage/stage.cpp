/*
 * Turns pointer input and elapsed time into handler calls on a tree of clips, and the tree into
 * strokes to draw and areas to tap. Press and release send gestures from the clip under the
 * pointer up through its parents, and the matching events go to listeners. Drawing and hit testing
 * walk the tree with matrices and windows built up alike, but drawing goes bottom to top and hit
 * testing top to bottom. Retired clips are kept until the handlers of the current step have
 * returned.
 */
#include "stage/stage.h"

#include <algorithm>
#include <utility>

namespace stage {

void Stage::press(Point point) {
    pointer_ = point;
    Clip* target = clipAt(point);
    pressed_ = target != nullptr ? Handle(*target) : Handle();
    bubble(target, Gesture::Press);
    broadcast(Event::Press);
    retired_.clear();
}

void Stage::move(Point point) {
    pointer_ = point;
    broadcast(Event::Move);
    retired_.clear();
}

void Stage::release(Point point) {
    // Move listeners get the final position first. They may shift clips, so the target is looked
    // up afterwards.
    if (point != pointer_) move(point);
    Clip* target = clipAt(point);
    // Settled before any release handler can change the tree. With no target the result does not
    // matter, as bubble then has nothing to visit.
    const bool click = target == std::exchange(pressed_, {}).get();
    bubble(target, Gesture::Release);
    broadcast(Event::Release);
    if (click) bubble(target, Gesture::Click);
    retired_.clear();
}

void Stage::advance(Milliseconds elapsed) {
    // Fixed before the loop, because now() advances with each step.
    const Milliseconds limit = now() + elapsed;
    while (schedule_.runNext(limit)) retired_.clear();
}

Scene Stage::scene() const {
    Scene scene;
    addStrokesOf(*root_, {}, scene);
    return scene;
}

/// `frame` carries the matrix, alpha and window of the clip's parent.
void Stage::addStrokesOf(const Clip& clip, Stroke frame, Scene& scene) {
    frame.matrix = frame.matrix * clip.pose_.matrix();
    frame.alpha *= clip.pose_.alpha;
    // Returns before the children are reached, so a hidden, transparent or flattened clip takes
    // its whole subtree with it.
    if (!clip.visible_ || frame.alpha <= 0 || frame.matrix.determinant() == 0) return;
    if (const auto& window = clip.symbol_.window)
        frame.window = frame.window.intersected(frame.matrix.apply(*window));

    if (clip.glow_) {
        Halo halo{*clip.glow_};
        // The shape is recorded with an identity matrix and full alpha, because the halo's own
        // stroke carries the clip's. Its window runs from -1280 to 2560 across, so the clip's
        // window cuts the halo and not the shape that casts it.
        addStrokes(clip, {.window = kScreen.grown(kScreen.width)}, halo.shape);
        scene.push_back({std::move(halo), frame.matrix, frame.alpha, frame.window});
    }
    addStrokes(clip, frame, scene);
}

/// `frame` carries the clip's own matrix, alpha and window.
void Stage::addStrokes(const Clip& clip, const Stroke& frame, Scene& scene) {
    const auto add = [&](const auto& content) {
        scene.push_back({content, frame.matrix, frame.alpha, frame.window});
    };
    clip.forEachLayer(
        [&](const auto& art) {
            if (frame.matrix.apply(art.rect).overlaps(frame.window)) add(art);
        },
        [&](const Clip& child) { addStrokesOf(child, frame, scene); });
    // Added after the layers, so the text lies on top of them.
    if (clip.symbol_.field && !clip.text_.empty()) add(Text{clip.text_, *clip.symbol_.field});
}

std::vector<TapArea> Stage::tapAreas() const {
    std::vector<TapArea> areas;
    addTapAreas(*root_, {}, kScreen, areas);
    return areas;
}

void Stage::addTapAreas(Clip& clip, const Affine& outer, Rect window, std::vector<TapArea>& areas) {
    const Affine matrix = outer * clip.pose_.matrix();
    if (!clip.visible_ || clip.inert_ || matrix.determinant() == 0) return;
    if (clip.symbol_.window) window = window.intersected(matrix.apply(*clip.symbol_.window));

    // Children in reverse and before the clip's own boxes give the topmost area first, which lets
    // clipAt stop at its first hit.
    std::for_each(clip.children_.rbegin(), clip.children_.rend(),
                  [&](const auto& child) { addTapAreas(*child, matrix, window, areas); });
    if (!clip.wired() && !clip.symbol_.solid) return;
    for (const Rect& box : clip.boxes()) {
        if (const TapArea area{&clip, box, matrix, window}; !area.bounds().empty()) areas.push_back(area);
    }
}

Clip* Stage::clipAt(Point point) const {
    for (const TapArea& area : tapAreas()) {
        if (area.contains(point)) return area.clip;
    }
    return nullptr;
}

bool Stage::showsHandCursor() const {
    const Clip* clip = clipAt(pointer_);
    while (clip != nullptr && !clip->handCursor_) clip = clip->parent_;
    return clip != nullptr;
}

void Stage::bubble(Clip* clip, Gesture gesture) {
    for (; clip != nullptr; clip = clip->parent_) {
        // A copy, since a handler may unwire itself.
        if (const Step handler = clip->handlers_[Clip::index(gesture)]; handler && !clip->discarded_)
            handler();
    }
}

const Symbol& Stage::displayClass(std::string_view name) const {
    const auto found = library_.find(name);
    if (found == library_.end()) throw Missing("no display class " + std::string(name));
    return found->second;
}

/// Frame n falls on the first whole millisecond at or after n thirtieths of a second.
Milliseconds Stage::untilNextFrame() const {
    // The next frame is strictly ahead of the clock, and the division rounds up. At 0 ms frame 1
    // is 34 ms away; at 34 ms frame 2 falls on 67, so the wait is 33.
    const auto next = now().count() * kFramesPerSecond / 1000 + 1;
    return Milliseconds{(next * 1000 + kFramesPerSecond - 1) / kFramesPerSecond} - now();
}

void Stage::listen(Clip& owner, Event event, Step handler) {
    // An owner has one handler for an event, and a new one joins the end of the queue.
    unlisten(owner, event);
    listeners_.push_back({&owner, event, std::move(handler)});
    if (event == Event::Frame) awaitFrame();
}

void Stage::unlisten(const Clip& owner, Event event) {
    std::erase_if(listeners_,
                  [&](const Listener& other) { return other.owner == &owner && other.event == event; });
}

void Stage::broadcast(Event event) {
    // Handlers may listen or unlisten, so the loop runs over a copy. One that was removed
    // meanwhile is skipped, and one that was added waits for the next broadcast.
    for (const Listener& listener : std::vector(listeners_)) {
        const auto stillListens = [&](const Listener& other) {
            return other.owner == listener.owner && other.event == event;
        };
        if (listener.event == event && std::ranges::any_of(listeners_, stillListens)) listener.handler();
    }
}

/// Frames are counted only while something listens for them.
void Stage::awaitFrame() {
    // A frame handler that listens anew has set a timer before the step below gets here again;
    // cancelling it keeps a single one pending.
    schedule_.cancel(nextFrame_);
    nextFrame_ = schedule_.start(*root_, untilNextFrame(), {}, [this] {
        broadcast(Event::Frame);
        if (std::ranges::count(listeners_, Event::Frame, &Listener::event) > 0) awaitFrame();
    });
}

void Stage::retire(Clip& clip) {
    // Timers and glides hold plain pointers to the clip, so they must go before it does.
    schedule_.forget(clip);
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &clip; });
    retired_.push_back(clip.shared_from_this());
}

}  // namespace stage
