/*
 * Sets up one play of a level and serves the calls that the level makes on the shell. The
 * constructor begins the play in `progress` before a second can be counted, then schedules
 * `createLevel` on the container clip. The level gets the page itself as its host, and can drive
 * the clock and the score through it.
 */
#include "shell/playing_page.h"

namespace shell {
namespace {

constexpr stage::Milliseconds kLevelDelay{10};

/// Level 2 is drawn about an origin of its own.
stage::Point originOf(int level) {
    return level == 2 ? stage::Point{64, 0} : stage::Point{};
}

}  // namespace

PlayingPage::PlayingPage(Context& context, const LevelClasses& classes, int level)
    : context_(context),
      level_(level),
      container_(context.timeline.child("cont_mc")),
      optionsButton_(context.timeline.child("options")),
      cover_(context.timeline.child("ophide")),
      clock_(container_, [this] { context_.progress.addSecond(level_); }),
      options_(context, level, clock_) {
    context_.progress.beginPlay(level_);
    optionsButton_.makeButton(stage::Gesture::Click, [this] { options_.open(); });
    container_.after(kLevelDelay, [this, &classes] { createLevel(classes); });
}

void PlayingPage::scoreFunc() {
    // The clock stops first, so the score is taken from the final count of seconds.
    clock_.stopForGood();
    takeScore();
}

std::vector<int> PlayingPage::generateRandom(int min, int max) {
    return nature::randomNumber::generateRandom(min, max, context_.random);
}

void PlayingPage::createLevel(const LevelClasses& classes) {
    const std::string name = "level" + std::to_string(level_);
    const auto found = classes.find(name);
    if (found == classes.end()) throw stage::Missing("no level class " + name);
    container_.add(name, [&](stage::Clip& clip) {
        clip.moveTo(originOf(level_));
        const std::shared_ptr<Level> level = found->second(clip, *this);
        clip.keep(level);
        // Set while the clip is still being prepared, so the level can be reached through the
        // context when the clip's first script runs.
        context_.level = level;
    });
}

}  // namespace shell
