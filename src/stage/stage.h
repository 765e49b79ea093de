#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "stage/clip.h"

namespace stage {

inline constexpr int kFramesPerSecond = 30;

/// One box in which a clip takes taps.
struct TapArea {
    Clip* clip = nullptr;
    Rect box;  ///< In the clip's coordinates.
    Affine toStage;
    Rect window;

    bool contains(Point point) const {
        return window.contains(point) && box.contains(toStage.inverse().apply(point));
    }
    Rect bounds() const { return toStage.apply(box).intersected(window); }
};

/// The display list and all that moves it: a function of its content, its input and the time that it is
/// given.
class Stage {
public:
    /// The library must outlive the stage.
    explicit Stage(const Library& library) : library_(library) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() = default;

    /// An empty clip, to which the main timeline is added.
    Clip& root() const { return *root_; }

    void press(Point point);
    void move(Point point);
    void release(Point point);
    Point pointer() const { return pointer_; }

    void advance(Milliseconds elapsed);
    Milliseconds now() const { return schedule_.now(); }
    /// How long the stage will stay as it is without input; empty for ever.
    std::optional<Milliseconds> idleFor() const { return schedule_.idleFor(); }

    Scene scene() const;

    /// All that takes taps now, topmost first: what is wired or solid, and neither hidden nor inert.
    std::vector<TapArea> tapAreas() const;
    Clip* clipAt(Point point) const;
    bool showsHandCursor() const;

private:
    friend class Clip;

    struct Listener {
        Clip* owner;
        Event event;
        Step handler;
    };

    static void addStrokes(const Clip& clip, const Stroke& frame, Scene& scene);
    static void addStrokesOf(const Clip& clip, Stroke frame, Scene& scene);
    static void addTapAreas(Clip& clip, const Affine& outer, Rect window, std::vector<TapArea>& areas);
    static void bubble(Clip* clip, Gesture gesture);

    const Symbol& displayClass(std::string_view name) const;
    Milliseconds untilNextFrame() const;
    void listen(Clip& owner, Event event, Step handler);
    void unlisten(const Clip& owner, Event event);
    void broadcast(Event event);
    void awaitFrame();
    void retire(Clip& clip);

    const Library& library_;
    Schedule schedule_;
    std::vector<Listener> listeners_;
    TimerId nextFrame_{};
    Point pointer_;
    Handle pressed_;
    Symbol empty_;
    std::shared_ptr<Clip> root_ = std::make_shared<Clip>(*this, empty_, nullptr);
    std::vector<std::shared_ptr<Clip>> retired_;  ///< Discarded during this step.
};

}  // namespace stage
