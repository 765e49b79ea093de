#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/reach.h"
#include "drive/recorder.h"
#include "levels/levels.h"
#include "pack/pack.h"
#include "platform/stores.h"
#include "rooms/level.h"
#include "shell/shell.h"

namespace drive {

/// What was asked cannot be done as things stand. Nothing has changed.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whatever packs have been baked in this build, loaded once.
const pack::Content& bakedContent();

/// The settings that ship with the game.
platform::Settings shippedSettings();

struct Setup {
    std::uint64_t seed = 0;
    std::shared_ptr<platform::Store> store = std::make_shared<platform::MemoryStore>();
    shell::LevelClasses levels = levels::classes();
    platform::Settings settings = shippedSettings();
};

/// The real game with no window, on a clock that moves only when told to, from the preloader's first frame.
///
/// A path is instance names joined by dots, each anywhere below the one before. Where several clips match,
/// the one that a finger can reach is meant, or else the one on screen.
class Player {
public:
    explicit Player(Setup setup = {});

    void tap(const std::string& path) { tap(pointOn(path)); }
    void tap(stage::Point point);
    void drag(const std::string& from, const std::string& to);
    void drag(stage::Point from, stage::Point to);
    void wait(stage::Milliseconds time) { stage_.advance(time); }

    std::string page() const { return shell_.page(); }
    std::string view() const { return std::string(level().view()); }
    std::vector<int> bar() const;
    std::vector<std::string> requests() { return recorder_.takeRequests(); }

    const stage::Clip& clip(const std::string& path) const;
    int frame(const std::string& path) const { return clip(path).frame(); }

    /// Where a tap reaches a handler of that clip or of one inside it.
    stage::Point pointOn(const std::string& path) const;
    bool canTap(const std::string& path) const;
    /// Whether any clip of that path is there, unhidden and within the screen.
    bool shows(const std::string& path) const;

    struct Reachable {
        const stage::Clip* clip;
        Reach reach;
    };
    /// Everything that would answer a tap now.
    std::vector<Reachable> reachable() const;

    stage::Stage& stage() { return stage_; }
    shell::Shell& shell() { return shell_; }
    Recorder& recorder() { return recorder_; }
    const platform::Store& store() const { return *store_; }
    const rooms::Level& level() const;

    /// For whoever follows the play: a twin in a real window, or a stopwatch.
    std::function<void(stage::Point)> beforeTap = [](stage::Point) {};
    std::function<void()> afterTap = [] {};

private:
    std::vector<const stage::Clip*> matches(const std::string& path) const;
    std::optional<Reach> reach(const stage::Clip& clip) const;

    std::shared_ptr<platform::Store> store_;
    Recorder recorder_;
    platform::Services services_;
    stage::Stage stage_;
    shell::Shell shell_;
};

}  // namespace drive
