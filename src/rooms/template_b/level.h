#pragma once

#include <vector>

#include "rooms/level.h"

/// The rooms of levels 3 to 6: everything answers a press, any use lets go of the held item, props animate
/// behind a blocker, and item panels grow from a point.
namespace rooms::template_b {

/// `panelK_mc` with its button `closeK`, K being its place in the design's list.
struct ItemPanel {
    ItemId item;
    Actions onClose;            ///< Once it has shrunk away: the icon's frames.
    Condition spent = never();  ///< The item leaves the bar at the first close at which this holds.
};

struct Design {
    rooms::Design rooms;
    std::vector<ItemPanel> panels;
    bool coverStaysWhileClosing = false;
};

/// Raises `stop_mc` for the acting prop. It comes down by itself if the prop goes with its view, unless the
/// prop made that move: then it is left for a prop of the next view to lower.
Action block();
Action unblock();

/// Raises `panel_stop` over the scene until it is released, a panel closes or the view changes.
Action holdScene();
/// Leaves `panel_stop` up under an open panel.
Action releaseScene();

/// Keeps item panels from opening until they are freed, one closes or the acting prop goes.
Action shutPanels();
Action freePanels();

/// Blocks the level for good, hides the back button and 400 ms later acts as the level. Happens once.
Action endLevel(Actions endCall);

class Level : public rooms::Level {
public:
    Level(stage::Clip& clip, shell::LevelHost& host, Design design);

private:
    friend Action block();
    friend Action unblock();
    friend Action holdScene();
    friend Action releaseScene();
    friend Action shutPanels();
    friend Action freePanels();
    friend Action endLevel(Actions endCall);

    void iconTapped(ItemId item) override { selectfn(item); }
    void targetTapped(stage::Clip& target) override { hitfunction(target); }
    void viewEntered() override;
    void leavingView(const stage::Clip& mover) override;

    void startGame();
    void selectfn(ItemId item);
    void openPanel(int number);
    void closePanel(int number);
    void panelClosed(int number);
    const ItemPanel& itemPanel(int number) const;
    stage::Clip& panelClip(int number) const;
    void hitfunction(const stage::Clip& target);
    void stagefix();
    void blockFor(stage::Clip& prop);
    void lowerBlocker();

    std::vector<ItemPanel> panels_;
    bool coverStaysWhileClosing_;
    stage::Clip& blocker_;
    stage::Clip& panelBlocker_;
    stage::Handle blockedFor_;
    stage::Handle panelsShutBy_;
    bool ended_ = false;
};

/// `design` is asked afresh for each play, so its actions may share state that lasts for one play.
shell::LevelFactory levelClass(Design (*design)());

}  // namespace rooms::template_b
