#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rooms/level.h"

/// The rooms of levels 1 and 2: everything answers a click, an item stays selected until another is, and item
/// panels slide up from below.
namespace rooms::template_a {

/// Where every panel waits, below the screen.
inline constexpr stage::Point kParked{418, 1213};
inline constexpr Milliseconds kSlide = 500ms;

/// The panel `panelMcN` of item N.
struct ItemPanel {
    ItemId item;
    Actions onClose;
};

/// An item that leaves the bar at the pick-up that empties it.
struct Container {
    ItemId item;
    Condition emptied;
};

struct Design {
    rooms::Design rooms;
    std::vector<ItemId> startingItems;
    std::vector<Container> containers;
    std::vector<ItemPanel> panels;
    stage::Point panelsOpenAt;
    Actions onSelect;  ///< After every selection, once any panel has started to open.
    Actions onClose;   ///< After the close of any item panel: the icons' frames.
};

class Level : public rooms::Level {
public:
    Level(stage::Clip& clip, shell::LevelHost& host, Design design);

    /// The level of a context that is known to be in template A.
    static Level& of(const Context& context) { return dynamic_cast<Level&>(context.level); }

    /// Whatever slides in over the view, an item's panel or a puzzle's board, raises a blocker beneath it.
    /// The view stays dead until the last of them has gone, and no item panel opens meanwhile: it would come
    /// up below the boards, out of sight.
    void panelOpened(const std::string& panel, const std::string& blocker = "stopPanel");
    void panelClosed(const std::string& panel);

    /// Sends `panelMcN` away, whether or not it is an item's, and puts the bar's icons in order.
    void closeFunc(int number);

    /// The shell's, and the level's own beside it.
    void hideOptions() override;

    static constexpr stage::Glow kGlow{.colour = 0xffffcc, .blur = 5, .strength = 5, .quality = 5};

private:
    void iconTapped(ItemId item) override { selectFunc(item); }
    void targetTapped(stage::Clip& target) override { hitObjFunc(target); }
    void viewEntered() override;

    void startFunc();
    void selectFunc(ItemId item);
    void openPanel(ItemId item);
    void hitObjFunc(const stage::Clip& target);
    /// Each blocker stands while something that it serves is open; the options button is covered while an
    /// item's panel is.
    void raiseBlockers();

    std::vector<ItemPanel> panels_;
    stage::Point panelsOpenAt_;
    Actions onSelect_;
    Actions onClose_;
    std::map<std::string, std::string> openPanels_;  ///< Each open panel, and the blocker beneath it.
    std::set<std::string> blockers_{"stopPanel"};
};

/// `design` is asked afresh for each play, so its actions may share state that lasts for one play.
shell::LevelFactory levelClass(Design (*design)());

}  // namespace rooms::template_a
