/*
 * Shows the strip of level cards at one of three rests and sends the player on to the chosen
 * level. enter() picks the page, wires the arrows and opens the cards up to the highest open
 * level. The strip's own position is the only record of the current page, and turn() reads it
 * back.
 */
#include "shell/level_select.h"

#include <algorithm>
#include <array>

#include "shell/pages.h"

namespace shell {
namespace {

using stage::Gesture;

constexpr std::array<stage::Point, 3> kRests{{{60, -24.9}, {-1000, -24.9}, {-2000, -24.9}}};
constexpr int kLastPage = kRests.size() - 1;
constexpr stage::Milliseconds kTurn{1000};
constexpr int kOpenCardFrame = 2;

// The arrows are named for the way the strip moves, which is against the order of the levels.
constexpr std::string_view kEarlierArrow = "nextlevel";
constexpr std::string_view kLaterArrow = "prevlevel";

int pageOf(int level) {
    // Integer division pairs the levels: 1 and 2 give page 0, 5 and 6 give page 2.
    return (level - 1) / 2;
}

stage::Point restOf(int page) {
    return kRests.at(static_cast<std::size_t>(page));
}

}  // namespace

void LevelSelect::enter(int openLevels) {
    const int page = pageOf(followsChoice_ ? chosen_ : openLevels);
    strip().moveTo(restOf(page));
    showArrowsFor(page);
    timeline_.child(kEarlierArrow).makeButton(Gesture::Press, [this] { turn(-1); });
    timeline_.child(kLaterArrow).makeButton(Gesture::Press, [this] { turn(+1); });
    for (int level = 1; level <= openLevels; ++level) openCard(level);
}

void LevelSelect::startOver() {
    chosen_ = 1;
    followsChoice_ = true;
}

void LevelSelect::openCard(int level) {
    stage::Clip& card = strip().child("levl", level);
    card.gotoFrame(kOpenCardFrame);
    card.makeButton(Gesture::Press, [this, level] {
        // The choice is stored before the jump, so the page that it leads to can already read it.
        chosen_ = level;
        timeline_.gotoLabel(page::kPlaying);
    });
}

void LevelSelect::turn(int pages) {
    // The x must equal a rest exactly. At -1000 the index is 1, so turn(+1) slides to page 2, and
    // clamp keeps a further turn there.
    const auto rest = std::ranges::find(kRests, strip().position().x, &stage::Point::x);
    if (rest == kRests.end()) return;  // Still on its way to a page.
    const int page = std::clamp(static_cast<int>(rest - kRests.begin()) + pages, 0, kLastPage);
    showArrowsFor(page);
    strip().slideTo(restOf(page), kTurn);
}

void LevelSelect::showArrowsFor(int page) {
    timeline_.child(kEarlierArrow).setVisible(page > 0);
    timeline_.child(kLaterArrow).setVisible(page < kLastPage);
}

}  // namespace shell
