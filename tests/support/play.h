#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "drive/player.h"

namespace support {

using namespace std::chrono_literals;

class Play;

/// One thing that a player does. It must come to no harm if it has been done already or cannot be done yet:
/// it then throws `drive::Refusal` or changes nothing, which lets a route finish a level from any state.
struct Step {
    std::string name;
    std::vector<std::string> via;  ///< The taps that lead there from the first room.
    std::function<void(Play&)> act;
    bool stays = false;  ///< Acts wherever the last step ended, without going home first.
};

struct Route {
    int level;
    std::vector<std::string>
        waysHome;  ///< Tapping the first of these that can be tapped leads towards "bg1".
    std::vector<Step> steps;
};

inline std::ostream& operator<<(std::ostream& out, const Route& route) {
    return out << "level " << route.level;
}

/// A player who knows how the game is worked. All that it does goes through taps, drags and waiting.
class Play : public drive::Player {
public:
    explicit Play(drive::Setup setup = {}) : Player(std::move(setup)) {}

    /// Just inside a level, with all six open and no requests noted.
    explicit Play(int level, std::uint64_t seed = 0);

    void reachLevelSelect();
    void choose(int level);

    /// Waits long enough for any prop to finish: 700 ms, and then until the blocker is down or the level is
    /// over.
    void settle();
    /// Taps each in turn, and settles after each.
    void press(const std::vector<std::string>& paths);

    /// Picks up an item from where it lies, by its number.
    void take(rooms::ItemId item);
    /// Turns the bar to the item's page and taps its icon. Does not wait.
    void select(rooms::ItemId item);
    /// Selects an item, taps a target and settles. Refuses before selecting if the target cannot be tapped.
    void use(rooms::ItemId item, const std::string& target);
    /// Selects an item and waits for its panel.
    void open(rooms::ItemId item);
    void closePanels();

    /// Turns each tile to its face, and one right round if all stand there already. Does not wait.
    void turn(const std::vector<std::string>& tiles, const std::vector<int>& faces);
    /// Turns PREFIX1 onwards, and settles.
    void dial(const std::vector<int>& faces, const std::string& prefix = "z");

    /// Closes any panel and walks to the first room.
    void goHome(const Route& route);
    void perform(const Route& route, const Step& step);
    /// Plays every step, and waits for the page that follows the level.
    void playThrough(const Route& route);
    /// Plays the steps before the one of that name.
    void playUntil(const Route& route, const std::string& name);

    bool playing() const { return page() == "addlevel"; }
    /// How many adverts the level has asked for since requests were last read.
    int adverts();

    /// Called after each settling, for checks that hold all through a play.
    std::function<void()> onSettled;
};

}  // namespace support
