#pragma once

#include <string>
#include <string_view>

#include "shell/context.h"
#include "shell/idle_counter.h"
#include "shell/level_host.h"
#include "shell/level_select.h"
#include "stage/stage.h"

namespace shell {

/// The main timeline: the pages round the levels, and what the device tells the game.
class Shell {
public:
    /// Adds the display class "shell" to the stage, on its preloader. The stage and the services must outlive
    /// it.
    Shell(stage::Stage& stage, platform::Services& services, LevelClasses levels,
          nature::RandomSource random);

    void backKey();
    /// The application has gained or lost the foreground.
    void activate();
    void deactivate();

    /// The label of the page on show, or "preloader" until the title is reached.
    std::string page() const;
    /// The level being played, or null.
    Level* bgClip() const { return context_.level.lock().get(); }
    int seconds(int level) const { return context_.progress.seconds(level); }

private:
    void enterPage();
    void enterTitle();
    void enterLevelSelect();
    void enterPlaying();
    void enterEnd();
    void enterScore();
    void playAgain();
    void onPress(std::string_view button, stage::Step step) const;

    Context context_;
    LevelClasses levels_;
    LevelSelect levelSelect_{context_.timeline};
    IdleCounter idle_{context_.timeline, context_.services.idleAdverts};
    bool heedsForeground_ = false;  ///< From the first title page on, when the music has begun.
};

}  // namespace shell
