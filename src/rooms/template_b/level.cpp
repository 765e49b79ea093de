/*
 * Runs item selection, growing item panels and uses on props, with two separate blockers. stop_mc
 * stands for a moving prop, remembered in blockedFor_, while panel_stop stands for an open panel
 * or a held scene. A panel passes through openPanel, closePanel and, once it has shrunk,
 * panelClosed, which restores the scene. The free functions at the end build actions that reach
 * the same private state through the acting context.
 */
#include "rooms/template_b/level.h"

#include <algorithm>
#include <utility>

namespace rooms::template_b {
namespace {

using stage::Clip;

constexpr Level::Manner kManner{
    .bar = {stage::Gesture::Press,
            "prev_inv",
            "next_inv",
            "prev_hit",
            "next_hit",
            {.colour = 0xffffff, .blur = 7, .strength = 7, .quality = 7},
            true},
    .pickUpPrefix = "object",
    .backButton = "backbtn",
};

constexpr stage::Point kOpen{560.25, 341.4};
constexpr stage::Point kParked{580, 1500};
constexpr double kOpenScale = 1.358;

Level& levelOf(const Context& context) {
    return dynamic_cast<Level&>(context.level);
}

}  // namespace

Level::Level(Clip& clip, shell::LevelHost& host, Design design)
    : rooms::Level(clip, host, kManner, std::move(design.rooms)),
      panels_(std::move(design.panels)),
      coverStaysWhileClosing_(design.coverStaysWhileClosing),
      blocker_(clip.child("stop_mc")),
      panelBlocker_(clip.child("panel_stop")) {}

void Level::viewEntered() {
    // A hold set by holdScene in the last view ends here, while an open panel keeps its blocker.
    panelBlocker_.setVisible(panelOpen());
    if (view() == "bg1") clip().after(0ms, [this] { startGame(); });
}

void Level::startGame() {
    // A delayed move can arrive here while a panel is open, or while a prop in one is still moving.
    if (blockedFor_.get() == nullptr) lowerBlocker();
    if (!panelOpen()) host().setCoverShown(false);
    startClockOnce();
}

void Level::leavingView(const Clip& mover) {
    const Clip* prop = blockedFor_.get();
    // The blocker outlasts the move if its prop still exists and either made the move itself or
    // stands outside the view. In other cases, a vanished prop included, it comes down.
    const bool handedOn = prop != nullptr && (mover.within(*prop) || !standsInView(*prop));
    if (!handedOn) lowerBlocker();
}

void Level::blockFor(Clip& prop) {
    blockedFor_ = stage::Handle(prop);
    blocker_.show();
}

void Level::lowerBlocker() {
    blockedFor_ = {};
    // Once the level has ended this keeps the blocker up, whichever caller asks for it to be
    // lowered.
    blocker_.setVisible(ended_);
}

void Level::selectfn(ItemId item) {
    bar().highlight(item);
    const auto panel = std::ranges::find(panels_, item, &ItemPanel::item);
    // An item without a panel is simply selected, and so is one whose panel may not open now.
    // Otherwise the selection is cleared, since the tap serves to open the panel.
    if (panel == panels_.end() || panelOpen() || panelsShutBy_.get() != nullptr) return select(item);
    select(std::nullopt);
    // Panel numbers count from 1: the first entry, at index 0, opens panel1_mc with its button
    // close1.
    openPanel(static_cast<int>(panel - panels_.begin()) + 1);
}

const ItemPanel& Level::itemPanel(int number) const {
    return panels_.at(static_cast<std::size_t>(number - 1));
}

Clip& Level::panelClip(int number) const {
    return clip().child("panel" + std::to_string(number) + "_mc");
}

void Level::openPanel(int number) {
    host().setCoverShown(true);
    panelBlocker_.show();
    setPanelOpen(true);
    bar().icon(itemPanel(number).item).hide();

    Clip& panel = panelClip(number);
    // The panel is shrunk to nothing before it moves, so it grows at kOpen from zero whatever
    // scale it had.
    panel.setScale(0);
    panel.moveTo(kOpen);
    panel.scaleTo(kOpenScale, 1s);
    panel.child("close", number).makeButton(stage::Gesture::Click, [this, number] { closePanel(number); });
}

void Level::closePanel(int number) {
    if (!coverStaysWhileClosing_) host().setCoverShown(false);
    // panelOpen() stays true for these 500 ms, so a tap on another icon meanwhile selects its item
    // without opening a second panel.
    panelClip(number).scaleTo(0, 500ms, [this, number] { panelClosed(number); });
}

void Level::panelClosed(int number) {
    host().setCoverShown(false);
    panelClip(number).moveTo(kParked);
    panelBlocker_.hide();
    setPanelOpen(false);
    panelsShutBy_ = {};

    const ItemPanel& panel = itemPanel(number);
    // The closing actions run before spent is tested, so a condition that they bring about removes
    // the item at this same close.
    run(panel.onClose, context());
    if (panel.spent.holds(*this)) bar().remove(panel.item);
    bar().showIcon(panel.item);
    stagefix();
}

void Level::hitfunction(const Clip& target) {
    // Without a held item a press changes nothing. With one, stagefix drops it at the end whether
    // or not a rule matched.
    if (!selection()) return;
    const auto rule =
        std::ranges::find_if(uses(), [&](const UseRule& candidate) { return accepts(candidate, target); });
    if (rule != uses().end()) {
        // The blocker goes up for the prop that the rule starts before apply runs.
        if (rule->blocks) blockFor(clip().child(rule->starts));
        if (!rule->keepsTarget) banish(target.name());
        apply(*rule);
    }
    stagefix();
}

void Level::stagefix() {
    bar().highlight(std::nullopt);
    select(std::nullopt);
}

Action block() {
    return [](const Context& c) { levelOf(c).blockFor(c.self); };
}

Action unblock() {
    return [](const Context& c) { levelOf(c).lowerBlocker(); };
}

Action holdScene() {
    // panelOpen() is left as it was, which lets releaseScene tell whether a panel still needs the
    // blocker.
    return [](const Context& c) { levelOf(c).panelBlocker_.show(); };
}

Action releaseScene() {
    return [](const Context& c) { levelOf(c).panelBlocker_.setVisible(c.level.panelOpen()); };
}

Action shutPanels() {
    // selectfn asks the handle for its clip each time, so the ban lapses without freePanels once
    // the prop is gone.
    return [](const Context& c) { levelOf(c).panelsShutBy_ = stage::Handle(c.self); };
}

Action freePanels() {
    return [](const Context& c) { levelOf(c).panelsShutBy_ = {}; };
}

Action endLevel(Actions endCall) {
    return [endCall = std::move(endCall)](const Context& c) {
        Level& level = levelOf(c);
        // exchange returns the old value: false lets the first call through, and later calls see
        // true and return.
        if (std::exchange(level.ended_, true)) return;
        level.blocker_.show();
        run({hide(std::string(kManner.backButton)), after(400ms, endCall)}, level.context());
    };
}

shell::LevelFactory levelClass(Design (*design)()) {
    return [design](Clip& clip, shell::LevelHost& host) {
        return std::make_shared<Level>(clip, host, design());
    };
}

}  // namespace rooms::template_b
