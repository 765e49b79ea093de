#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/clip.h"

namespace shell {

/// All that a level may ask of the shell. The clock and the score are those of the level being played.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    virtual void startClock() = 0;
    virtual void stopClock() = 0;

    /// `ophide`, which keeps taps from the options button while a panel is open.
    virtual void setCoverShown(bool shown) = 0;
    virtual void hideOptions() = 0;
    /// Opens the options panel.
    virtual void optionsFunc() = 0;

    /// Asks for an interstitial advert.
    virtual void interAdFun() = 0;

    /// Works out the score from the seconds so far, and leaves the clock running.
    virtual void takeScore() = 0;
    /// Stops the clock for good and works out the score.
    virtual void scoreFunc() = 0;
    /// Opens the next level and stores the scores and times.
    virtual void incFunc() = 0;

    /// Leaves for "levelpage" or "escapepage", which discards the level.
    virtual void goToPage(std::string_view label) = 0;

    virtual std::vector<int> generateRandom(int min, int max) = 0;
};

/// The shell knows nothing of a level but how to make one and let it go.
class Level {
public:
    virtual ~Level() = default;
};

/// Makes the code of a level for its new clip, before any of the clip's scripts has run. The clip keeps it.
using LevelFactory = std::function<std::shared_ptr<Level>(stage::Clip&, LevelHost&)>;

/// By name: "level1" to "level6".
using LevelClasses = std::map<std::string, LevelFactory, std::less<>>;

}  // namespace shell
