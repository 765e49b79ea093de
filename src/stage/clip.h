#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene.h"
#include "stage/schedule.h"
#include "stage/symbol.h"

namespace stage {

class Stage;

/// The code asked for a name, frame or label that the content lacks.
class Missing : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// What a finger does to a clip. A click is a release on the clip that was pressed.
enum class Gesture { Press, Release, Click };

/// What happens anywhere on the stage. `Frame` comes 30 times a second.
enum class Event { Press, Move, Release, Frame };

/// A display object with a timeline.
///
/// A discarded clip lives until the end of the step, so a script may discard the clip that runs it; going to
/// frames and starting timers then do nothing. Its handlers, timers and listeners end with it, so they may
/// hold it, and its ancestors, by reference. Anything else that outlasts the step holds a `Handle`.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip(Stage& stage, const Symbol& symbol, Clip* parent);

    // The tree

    const std::string& name() const { return symbol_.name; }
    const Symbol& symbol() const { return symbol_; }
    Stage& stage() const { return stage_; }
    Clip* parent() const { return parent_; }
    bool discarded() const { return discarded_; }

    /// Whether it is placed on just one of its parent's frames.
    bool standsOnOneFrame() const;
    bool within(const Clip& ancestor) const {
        return this == &ancestor || (parent_ != nullptr && parent_->within(ancestor));
    }

    /// The names from the top of the stage down to this clip, joined by dots.
    std::string path() const;

    /// "a.b" is the nearest `b` anywhere below the nearest `a` that has one. Null if there is none.
    Clip* find(std::string_view path) const;

    /// Like `find`, for what must be there. Throws `Missing`.
    Clip& child(std::string_view path) const;
    Clip& child(std::string_view prefix, int number) const;

    /// Every clip below this one, nearest first.
    std::vector<Clip*> descendants() const;

    /// Creates a display class by name as the topmost child. `prepare` runs before any of its scripts.
    Clip& add(std::string_view className, const std::function<void(Clip&)>& prepare);

    /// Calls `adopt` for each clip created below this one from now on, before that clip's first script.
    void onBirth(std::function<void(Clip&)> adopt) { adopt_ = std::move(adopt); }

    /// Keeps an object, such as a puzzle's state, for as long as the clip lives.
    template <typename T>
    T& keep(std::shared_ptr<T> object) {
        kept_.push_back(object);
        return *object;
    }

    // The timeline

    int frame() const { return frame_; }
    int frameCount() const { return symbol_.frames; }
    std::string_view label() const;

    /// Stops there. Unless that frame is already shown: creates what is new on it, runs the first-frame
    /// scripts of those children, then the frame's own.
    void gotoFrame(int frame);
    void gotoLabel(std::string_view label);

    /// Goes there and plays on, round and round, until it is stopped or sent to a frame.
    void playFrom(int frame);
    void stop();

    /// Adds a script that runs on every arrival at any frame.
    void onFrame(std::function<void(int frame)> script) { scripts_.push_back(std::move(script)); }

    // Looks

    const Pose& pose() const { return pose_; }
    /// A rotation is kept in (-180, 180].
    void set(double Pose::*property, double value);
    void moveTo(Point position);
    Point position() const { return {pose_.x, pose_.y}; }
    void setAlpha(double alpha) { pose_.alpha = alpha; }
    void setScale(double scale) { pose_.scaleX = pose_.scaleY = scale; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }

    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(const std::optional<Glow>& glow) { glow_ = glow; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // Place

    Affine toStage() const;
    /// The pointer in this clip's own coordinates.
    Point pointer() const;
    /// Its tap boxes, or else the box round its contents, in its own coordinates.
    std::vector<Rect> boxes() const;
    /// The upright box round those, on the stage.
    Rect bounds() const;
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // Input. A clip has one handler for each gesture and event, so wiring it again never doubles it.

    void on(Gesture gesture, Step handler) { handlers_[index(gesture)] = std::move(handler); }
    void off(Gesture gesture) { on(gesture, nullptr); }
    /// Wires the gesture and shows the hand cursor.
    void makeButton(Gesture gesture, Step handler);
    bool wired() const;

    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool shown) { handCursor_ = shown; }

    /// An inert clip and its children take no taps.
    void setInert(bool inert) { inert_ = inert; }

    void listen(Event event, Step handler);
    void unlisten(Event event);

    /// Locks the origin to the pointer until `stopDrag`.
    void startDrag();
    void stopDrag() { unlisten(Event::Move); }

    // Time

    TimerId after(Milliseconds delay, Step step);
    TimerId every(Milliseconds period, Step step);
    void cancel(TimerId id);

    void tween(const std::vector<Goal>& goals, Milliseconds duration, Step done = {});
    void slideTo(Point position, Milliseconds duration, Step done = {});
    void scaleTo(double scale, Milliseconds duration, Step done = {});
    /// Swells to `scale` and back, taking `duration` each way and resting between: for ever, or for as long
    /// as `lasting` says at the end of each beat. A pulse begun afresh takes the place of one under way.
    void pulse(double scale, Milliseconds duration, Milliseconds rest,
               const std::function<bool()>& lasting = {});

private:
    friend class Stage;

    static std::size_t index(Gesture gesture) { return static_cast<std::size_t>(gesture); }

    void arrive(int frame);
    std::vector<std::shared_ptr<Clip>> placeChildren(int previous);
    void introduce();
    void wake();
    void runScripts();
    void discard();
    Rect contentBounds() const;

    /// Visits the pictures, washes and child clips on show, bottom to top.
    template <typename OnArt, typename OnChild>
    void forEachLayer(OnArt onArt, OnChild onChild) const;

    Stage& stage_;
    const Symbol& symbol_;
    Clip* parent_;
    std::size_t depth_ = 0;                        ///< Its layer in the parent's symbol.
    std::vector<std::shared_ptr<Clip>> children_;  ///< Bottom to top.

    int frame_;
    int arrivals_ = 0;
    TimerId playing_{};
    bool awake_ = false;
    bool discarded_ = false;

    Pose pose_;
    bool visible_;
    std::optional<Glow> glow_;
    std::string text_;
    bool handCursor_ = false;
    bool inert_ = false;

    std::array<Step, 3> handlers_;
    std::vector<std::function<void(int)>> scripts_;
    std::function<void(Clip&)> adopt_;
    std::vector<std::shared_ptr<void>> kept_;
};

template <typename OnArt, typename OnChild>
void Clip::forEachLayer(OnArt onArt, OnChild onChild) const {
    auto next = children_.begin();
    for (const Layer& layer : symbol_.layers) {
        if ((layer.frames & frameBit(frame_)) == 0) continue;
        if (const auto* picture = std::get_if<Picture>(&layer.content)) {
            onArt(*picture);
        } else if (const auto* wash = std::get_if<Wash>(&layer.content)) {
            onArt(*wash);
        } else {
            onChild(**next++);
        }
    }
    for (; next != children_.end(); ++next) onChild(**next);
}

/// A clip that may have been discarded since.
class Handle {
public:
    Handle() = default;
    explicit Handle(Clip& clip) : clip_(clip.weak_from_this()) {}

    /// Null once the clip is discarded.
    Clip* get() const {
        const auto clip = clip_.lock();
        return clip && !clip->discarded() ? clip.get() : nullptr;
    }

private:
    std::weak_ptr<Clip> clip_;
};

}  // namespace stage
