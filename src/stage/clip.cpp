/*
 * Builds and runs a tree of clips, each showing one frame of its symbol. A frame change goes
 * through `arrive`: `placeChildren` discards and creates children, `introduce` shows the new ones
 * to their ancestors, `wake` runs their first-frame scripts, and the clip's own scripts come last.
 * A script may move or discard clips at any point in this, so the loops that run scripts work on
 * lists of their own, and `arrivals_` tells whether the clip has been sent on since. Timers,
 * tweens and listeners go to the stage, and none start on a discarded clip.
 */
#include "stage/clip.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "stage/stage.h"

namespace stage {

Clip::Clip(Stage& stage, const Symbol& symbol, Clip* parent)
    : stage_(stage),
      symbol_(symbol),
      parent_(parent),
      frame_(symbol.start),
      pose_(stage::onFrame(symbol.poses, parent != nullptr ? parent->frame_ : 1)),
      visible_(!symbol.hidden) {
    // No frame has the number 0, so every child layer on the starting frame counts as new.
    placeChildren(0);
}

bool Clip::standsOnOneFrame() const {
    // A clip made by `add` has a depth equal to the number of layers, so it fails this test and
    // has no layer to look up.
    return parent_ != nullptr && depth_ < parent_->symbol_.layers.size() &&
           std::has_single_bit(parent_->symbol_.layers[depth_].frames);
}

std::string Clip::path() const {
    const std::string above = parent_ != nullptr ? parent_->path() : "";
    return above.empty() || name().empty() ? above + name() : above + "." + name();
}

Clip* Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    for (Clip* clip : descendants()) {
        if (clip->name() != path.substr(0, dot)) continue;
        // An `a` without a matching `b` below it does not end the search; the loop goes on to the
        // next `a`.
        if (Clip* found = dot == std::string_view::npos ? clip : clip->find(path.substr(dot + 1)))
            return found;
    }
    return nullptr;
}

Clip& Clip::child(std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    throw Missing("no " + std::string(path) + " in \"" + this->path() + "\" on frame " +
                  std::to_string(frame_) + " " + std::string(label()));
}

Clip& Clip::child(std::string_view prefix, int number) const {
    return child(std::string(prefix) + std::to_string(number));
}

std::vector<Clip*> Clip::descendants() const {
    std::vector<Clip*> found;
    for (const auto& child : children_) found.push_back(child.get());
    // The list doubles as the queue of a breadth-first walk. It grows inside the loop, so it is
    // read by index; an iterator could dangle after a `push_back`.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const auto& child : found[i]->children_) found.push_back(child.get());
    }
    return found;
}

Clip& Clip::add(std::string_view className, const std::function<void(Clip&)>& prepare) {
    const auto clip = std::make_shared<Clip>(stage_, stage_.displayClass(className), this);
    // One past the last layer: this sorts the clip above the symbol's own children, and
    // `placeChildren` takes it as standing on every frame.
    clip->depth_ = symbol_.layers.size();
    children_.push_back(clip);
    prepare(*clip);
    clip->introduce();
    clip->wake();
    return *clip;
}

std::string_view Clip::label() const {
    return symbol_.labels.empty() ? std::string_view{} : stage::onFrame(symbol_.labels, frame_);
}

void Clip::gotoFrame(int frame) {
    stop();
    arrive(frame);
}

void Clip::gotoLabel(std::string_view label) {
    const auto found = std::ranges::find(symbol_.labels, label);
    if (found == symbol_.labels.end()) throw Missing("no frame \"" + std::string(label) + "\" in " + path());
    gotoFrame(static_cast<int>(found - symbol_.labels.begin()) + 1);
}

void Clip::playFrom(int frame) {
    stop();
    // Asked for first, so that the frame's script can stop it.
    playing_ = after(stage_.untilNextFrame(), [this] { playFrom(frame_ % frameCount() + 1); });
    arrive(frame);
}

void Clip::stop() {
    cancel(std::exchange(playing_, {}));
}

void Clip::arrive(int frame) {
    if (frame < 1 || frame > frameCount())
        throw Missing("no frame " + std::to_string(frame) + " in " + path());
    // A clip sent on before it has woken runs its first-frame scripts now. They may discard it or
    // move it, so the next line tests afterwards.
    wake();
    if (discarded_ || frame == frame_) return;

    const int arrival = ++arrivals_;
    const auto fresh = placeChildren(std::exchange(frame_, frame));
    // All new children are introduced before one of them wakes, so a first script finds its new
    // siblings already adopted.
    for (const auto& child : fresh) child->introduce();
    for (const auto& child : fresh) child->wake();
    // A child's first script may have sent this clip elsewhere. If this was arrival 5 and that
    // made it 6, the scripts have already run for the later frame and must not run again here.
    if (arrival == arrivals_) runScripts();
}

/// Brings the children in line with the frame now shown, and returns the new ones.
std::vector<std::shared_ptr<Clip>> Clip::placeChildren(int previous) {
    const auto stands = [this](std::size_t depth) {
        return depth == symbol_.layers.size() || (symbol_.layers[depth].frames & frameBit(frame_)) != 0;
    };
    for (const auto& child : children_) {
        const auto& poses = child->symbol_.poses;
        if (!stands(child->depth_)) {
            // A child is moved only where the timeline gives it a different pose on the new frame.
            // Otherwise a pose set by a script survives the change.
            child->discard();
        } else if (stage::onFrame(poses, frame_) != stage::onFrame(poses, previous)) {
            child->pose_ = stage::onFrame(poses, frame_);
        }
    }
    std::erase_if(children_, [](const auto& child) { return child->discarded_; });

    std::vector<std::shared_ptr<Clip>> fresh;
    for (std::size_t depth = 0; depth < symbol_.layers.size(); ++depth) {
        const Layer& layer = symbol_.layers[depth];
        const auto* symbol = std::get_if<Symbol>(&layer.content);
        // A layer that covers frames 2 and 3 keeps its child from 2 to 3. Going from 5 to 2
        // creates the child afresh, with none of its old state.
        if (symbol == nullptr || !stands(depth) || (previous > 0 && (layer.frames & frameBit(previous)) != 0))
            continue;
        fresh.emplace_back(std::make_shared<Clip>(stage_, *symbol, this))->depth_ = depth;
    }
    children_.insert(children_.end(), fresh.begin(), fresh.end());
    // `forEachLayer` pairs children with layers by walking both in order, so the list must stay
    // sorted by depth. The stable sort keeps added clips, which share one depth, in the order they
    // were added.
    std::ranges::stable_sort(children_, {}, [](const auto& child) { return child->depth_; });
    return fresh;
}

void Clip::introduce() {
    for (const Clip* above = parent_; above != nullptr; above = above->parent_) {
        if (above->adopt_) above->adopt_(*this);
    }
    for (const auto& child : std::vector(children_)) child->introduce();
}

/// Runs the first-frame scripts, children first.
void Clip::wake() {
    if (std::exchange(awake_, true)) return;
    for (const auto& child : std::vector(children_)) child->wake();
    // If a child's script has already sent this clip to another frame, `arrive` has run the
    // scripts there, and the first frame's run is dropped.
    if (arrivals_ == 0) runScripts();
}

void Clip::runScripts() {
    const int arrival = arrivals_;
    // The copy lets a script add others, which wait for the next arrival. Once a script moves or
    // discards the clip, the rest are skipped.
    for (const auto& script : std::vector(scripts_)) {
        if (!discarded_ && arrival == arrivals_) script(frame_);
    }
}

void Clip::discard() {
    discarded_ = true;
    stage_.retire(*this);
    for (const auto& child : children_) child->discard();
}

void Clip::set(double Pose::*property, double value) {
    // Turns by whole circles: 270 becomes 270 - 360 * 1 = -90, and -180 becomes -180 + 360 = 180.
    pose_.*property = property == &Pose::rotation ? value - 360 * std::ceil((value - 180) / 360) : value;
}

void Clip::moveTo(Point position) {
    pose_.x = position.x;
    pose_.y = position.y;
}

Affine Clip::toStage() const {
    return parent_ != nullptr ? parent_->toStage() * pose_.matrix() : pose_.matrix();
}

Point Clip::pointer() const {
    const Affine matrix = toStage();
    // A clip scaled to zero, or below one that is, has no inverse matrix, so the origin stands in.
    return matrix.determinant() == 0 ? Point{} : matrix.inverse().apply(stage_.pointer());
}

std::vector<Rect> Clip::boxes() const {
    const auto& taps = stage::onFrame(symbol_.taps, parent_ != nullptr ? parent_->frame_ : 1);
    return taps.empty() ? std::vector{contentBounds()} : taps;
}

Rect Clip::contentBounds() const {
    Rect all;
    forEachLayer([&](const auto& art) { all = all.united(art.rect); },
                 [&](const Clip& child) {
                     if (!child.visible_) return;
                     // `boxes` calls back here for a child without tap boxes, so the measuring
                     // goes down the tree until it meets boxes or art.
                     for (const Rect& box : child.boxes()) all = all.united(child.pose_.matrix().apply(box));
                 });
    return symbol_.window ? all.intersected(*symbol_.window) : all;
}

Rect Clip::bounds() const {
    Rect all;
    // Each box is turned on its own before they are joined, which fits a rotated clip more closely
    // than turning their union.
    for (const Rect& box : boxes()) all = all.united(toStage().apply(box));
    return all;
}

void Clip::makeButton(Gesture gesture, Step handler) {
    handCursor_ = true;
    on(gesture, std::move(handler));
}

bool Clip::wired() const {
    return std::ranges::any_of(handlers_, [](const Step& handler) { return handler != nullptr; });
}

void Clip::listen(Event event, Step handler) {
    if (!discarded_) stage_.listen(*this, event, std::move(handler));
}

void Clip::unlisten(Event event) {
    stage_.unlisten(*this, event);
}

void Clip::startDrag() {
    // A position is in the parent's coordinates, hence the parent's pointer. The stage's root has
    // no parent and cannot be dragged.
    const auto follow = [this] { moveTo(parent_->pointer()); };
    follow();
    listen(Event::Move, follow);
}

TimerId Clip::after(Milliseconds delay, Step step) {
    return discarded_ ? TimerId{} : stage_.schedule_.start(*this, delay, {}, std::move(step));
}

TimerId Clip::every(Milliseconds period, Step step) {
    // The period also serves as the first delay, so the first call comes one full period from now.
    return discarded_ ? TimerId{} : stage_.schedule_.start(*this, period, period, std::move(step));
}

void Clip::cancel(TimerId id) {
    stage_.schedule_.cancel(id);
}

void Clip::tween(const std::vector<Goal>& goals, Milliseconds duration, Step done) {
    if (!discarded_) stage_.schedule_.tween(*this, goals, duration, std::move(done));
}

void Clip::slideTo(Point position, Milliseconds duration, Step done) {
    tween({{&Pose::x, position.x}, {&Pose::y, position.y}}, duration, std::move(done));
}

void Clip::scaleTo(double scale, Milliseconds duration, Step done) {
    tween({{&Pose::scaleX, scale}, {&Pose::scaleY, scale}}, duration, std::move(done));
}

void Clip::pulse(double scale, Milliseconds duration, Milliseconds rest,
                 const std::function<bool()>& lasting) {
    // Asked before each beat, the first included, and so with the clip back at scale 1. A beat
    // with 500 ms each way and 200 ms of rest comes round every 1200 ms.
    if (lasting && !lasting()) return;
    const auto again = [=, this] { after(rest, [=, this] { pulse(scale, duration, rest, lasting); }); };
    scaleTo(scale, duration, [=, this] { scaleTo(1, duration, again); });
}

}  // namespace stage
