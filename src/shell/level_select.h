#pragma once

#include "stage/clip.h"

namespace shell {

/// The strip of six level cards, two to a page, and the player's choice among them.
class LevelSelect {
public:
    explicit LevelSelect(stage::Clip& timeline) : timeline_(timeline) {}
    LevelSelect(const LevelSelect&) = delete;
    LevelSelect& operator=(const LevelSelect&) = delete;
    ~LevelSelect() = default;

    /// Sets up a visit of the level-select page.
    void enter(int openLevels);

    int chosen() const { return chosen_; }

    /// The strip opens at the highest open level until the player starts over. Then it opens at level 1, and
    /// after that at the level last chosen.
    void startOver();

private:
    stage::Clip& strip() const { return timeline_.child("comlevel"); }
    void openCard(int level);
    void turn(int pages);
    void showArrowsFor(int page);

    stage::Clip& timeline_;
    int chosen_ = 1;
    bool followsChoice_ = false;
};

}  // namespace shell
