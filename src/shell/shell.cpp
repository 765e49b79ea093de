/*
 * Moves the game from page to page. Each arrival of the main timeline at a frame calls
 * `enterPage`, which looks up the frame's label and runs the matching script. That script sets up
 * the page and its buttons, whose handlers send the timeline on to another label. Progress, music
 * and the level selection live in members here, so they carry over from one page to the next.
 */
#include "shell/shell.h"

#include <utility>

#include "shell/more_games.h"
#include "shell/pages.h"
#include "shell/playing_page.h"
#include "shell/preloader.h"
#include "shell/quit_dialog.h"
#include "shell/rating.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

/// Played through on the way from the preloader to the title page.
constexpr int kOpeningFrame = 2;

}  // namespace

// `context_` must be declared ahead of `levelSelect_` and `idle_`, which take its timeline when
// they are built. The callbacks hold `this`, so the shell must keep its address for as long as the
// timeline can run them.
Shell::Shell(stage::Stage& stage, platform::Services& services, LevelClasses levels,
             nature::RandomSource random)
    : context_{stage.root().add("shell", [](stage::Clip&) {}), services, std::move(random)},
      levels_(std::move(levels)) {
    services.milestoneAdverts.start(services.settings.publisherId);
    // `add` has already run the first-frame scripts, so `enterPage` is first called when the
    // timeline arrives at `kOpeningFrame`.
    context_.timeline.onFrame([this](int) { enterPage(); });
    runPreloader(context_.timeline.child("loader"), [this] { context_.timeline.playFrom(kOpeningFrame); });
}

void Shell::backKey() {
    openQuitDialog(context_);
}

void Shell::activate() {
    if (!heedsForeground_) return;
    context_.music.start();
    idle_.setInBackground(false);
}

void Shell::deactivate() {
    if (!heedsForeground_) return;
    context_.music.stop();
    idle_.setInBackground(true);
}

std::string Shell::page() const {
    return std::string(context_.timeline.frame() <= kOpeningFrame ? page::kPreloader
                                                                  : context_.timeline.label());
}

void Shell::enterPage() {
    static constexpr std::pair<std::string_view, void (Shell::*)()> kScripts[] = {
        {page::kTitle, &Shell::enterTitle},     {page::kLevelSelect, &Shell::enterLevelSelect},
        {page::kPlaying, &Shell::enterPlaying}, {page::kEnd, &Shell::enterEnd},
        {page::kScore, &Shell::enterScore},
    };
    for (const auto& [label, script] : kScripts) {
        if (label == context_.timeline.label()) (this->*script)();
    }
}

void Shell::enterTitle() {
    // The timeline arrives here still playing after the preloader, and would run on past the title
    // without this.
    context_.timeline.stop();
    context_.services.milestoneAdverts.fetchVideo();
    context_.music.startOrSilence();
    heedsForeground_ = true;
    idle_.stop();
    offerMoreGames(context_.timeline, context_.services);
    onPress("play_btn", [this] {
        idle_.start();
        context_.timeline.gotoLabel(page::kLevelSelect);
    });
}

void Shell::enterLevelSelect() {
    levelSelect_.enter(context_.progress.openLevels());
}

void Shell::enterPlaying() {
    context_.timeline.child("cont_mc").keep(
        std::make_shared<PlayingPage>(context_, levels_, levelSelect_.chosen()));
}

void Shell::enterEnd() {
    idle_.stop();
    offerRating(context_.timeline, context_.services.rating);
    onPress("nextbtnn", [this] { context_.timeline.gotoLabel(page::kScore); });
}

void Shell::enterScore() {
    stage::Clip& timeline = context_.timeline;
    timeline.child("totaltime_mc").setText(timeText(context_.progress.totalSeconds()));
    timeline.child("totalscore_mc").setText(std::to_string(context_.progress.totalScore()));
    timeline.child("newlevel_mc").pulse(1.1, 500ms, 200ms);
    offerMoreGames(timeline, context_.services);
    onPress("Again_btn", [this] { playAgain(); });
    onPress("backbtnn", [&timeline] { timeline.gotoLabel(page::kEnd); });
}

void Shell::playAgain() {
    context_.music.stop();
    levelSelect_.startOver();
    // A replayed level's newer score and seconds give way to the stored ones. A level without a
    // stored score keeps its running count.
    context_.progress.restoreFinished();
    context_.timeline.gotoLabel(page::kTitle);
}

void Shell::onPress(std::string_view button, stage::Step step) const {
    context_.timeline.child(button).makeButton(stage::Gesture::Press, std::move(step));
}

}  // namespace shell
