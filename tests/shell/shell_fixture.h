#pragma once

#include <gmock/gmock.h>

#include "support/play.h"

namespace shell {

using namespace std::chrono_literals;

/// The real shell round levels that only start their clocks, so that a test can act the level's part.
class ShellTest : public testing::Test {
protected:
    /// Goes on to the level-select page, and forgets the requests so far.
    void reachLevelSelect() {
        play.reachLevelSelect();
        play.requests();
    }

    void openOptions() {
        play.tap("options");
        play.wait(500ms);
    }

    void leaveBy(const std::string& button) {
        openOptions();
        play.tap(button);
    }

    /// From the level-select page, plays a level for that long and ends it.
    void finish(int level, stage::Milliseconds time) {
        play.choose(level);
        play.wait(time);
        host->scoreFunc();
        if (level < 6) host->incFunc();
        host->goToPage(level < 6 ? "levelpage" : "escapepage");
    }

    /// From the level-select page, in 100 seconds of level 5 and 25 of level 6.
    void escape() {
        finish(5, 100s);
        finish(6, 25s);
        play.wait(10ms);
        play.requests();
    }

    int seconds(int level) { return play.shell().seconds(level); }

    LevelHost* host = nullptr;
    stage::Handle levelClip;
    support::Play play{{.levels = stubLevels(), .settings = settings()}};

private:
    LevelClasses stubLevels() {
        const auto make = [this](stage::Clip& clip, LevelHost& shell) {
            host = &shell;
            levelClip = stage::Handle(clip);
            shell.startClock();
            return std::make_shared<Level>();
        };
        LevelClasses classes;
        for (int level = 1; level <= 6; ++level) classes["level" + std::to_string(level)] = make;
        return classes;
    }

    /// Level 1's walkthrough is left unfilled.
    static platform::Settings settings() {
        platform::Settings all{.publisherId = "publisher"};
        for (std::size_t i = 1; i < all.walkthroughLinks.size(); ++i)
            all.walkthroughLinks[i] = "walk" + std::to_string(i + 1);
        for (std::size_t i = 0; i < all.storeLinks.size(); ++i)
            all.storeLinks[i] = "game" + std::to_string(i + 1);
        return all;
    }
};

}  // namespace shell
