/*
 * Turns taps on icons and props into selections, sliding item panels and rule-driven uses. An icon
 * tap runs through selectFunc, which may call openPanel, and closeFunc undoes that. Both report to
 * panelOpened and panelClosed, which puzzle boards can call too. These keep the map of open
 * panels, from which raiseBlockers works out the blockers, the panel-open flag and the options
 * cover afresh after each change.
 */
#include "rooms/template_a/level.h"

#include <algorithm>

namespace rooms::template_a {
namespace {

// The slot lights with its icon: a slender icon alone casts too thin a halo to tell at a glance.
constexpr Level::Manner kManner{
    .bar = {stage::Gesture::Click, "prevInv", "nextInv", "phit", "nhit", Level::kGlow, true},
    .pickUpPrefix = "thing",
    .backButton = "bck_btn",
};

rooms::Design withContainers(rooms::Design design, const std::vector<Container>& containers) {
    Actions emptying;
    // These go in front of the design's own pick-up actions, in the order of the containers.
    for (const auto& [item, emptied] : containers) emptying.push_back(when(emptied, {consume(item)}));
    design.onPickUp.insert(design.onPickUp.begin(), emptying.begin(), emptying.end());
    return design;
}

}  // namespace

Level::Level(stage::Clip& clip, shell::LevelHost& host, Design design)
    : rooms::Level(clip, host, kManner, withContainers(std::move(design.rooms), design.containers)),
      panels_(std::move(design.panels)),
      panelsOpenAt_(design.panelsOpenAt),
      onSelect_(std::move(design.onSelect)),
      onClose_(std::move(design.onClose)) {
    wire(clip.child("optionsMc"), [&host] { host.optionsFunc(); });
    for (const ItemId item : design.startingItems) give(item);
}

void Level::hideOptions() {
    rooms::Level::hideOptions();
    clip().child("optionsMc").hide();
}

void Level::viewEntered() {
    if (view() == "bg1") startFunc();
}

void Level::startFunc() {
    // A delayed move can arrive here under an open panel, whose blockers must then stay.
    raiseBlockers();
    startClockOnce();
}

void Level::selectFunc(ItemId item) {
    select(item);
    bar().highlight(item);
    // With a panel already open the item is still selected and highlighted, and onSelect_ still
    // runs; only the opening is skipped.
    if (!panelOpen() && std::ranges::count(panels_, item, &ItemPanel::item) > 0) openPanel(item);
    run(onSelect_, context());
}

// Opening a panel again under the same name replaces its blocker rather than adding an entry. A
// blocker stays in blockers_ after its last panel has gone, so that raiseBlockers still reaches it
// to hide it.
void Level::panelOpened(const std::string& panel, const std::string& blocker) {
    openPanels_.insert_or_assign(panel, blocker);
    blockers_.insert(blocker);
    raiseBlockers();
}

void Level::panelClosed(const std::string& panel) {
    openPanels_.erase(panel);
    raiseBlockers();
}

void Level::raiseBlockers() {
    const auto serves = [this](const std::string& blocker) {
        return std::ranges::any_of(openPanels_, [&](const auto& open) { return open.second == blocker; });
    };
    for (const std::string& blocker : blockers_) clip().child(blocker).setVisible(serves(blocker));
    setPanelOpen(!openPanels_.empty());
    const auto isItemPanel = [this](const auto& open) {
        return std::ranges::any_of(panels_, [&](const ItemPanel& panel) {
            return open.first == "panelMc" + std::to_string(panel.item.number);
        });
    };
    // The key must be the clip's name: item 3 matches "panelMc3". A board recorded under another
    // name raises its blocker but leaves the options button uncovered.
    host().setCoverShown(std::ranges::any_of(openPanels_, isItemPanel));
}

void Level::openPanel(ItemId item) {
    bar().icon(item).hide();
    stage::Clip& panel = clip().child("panelMc", item.number);
    panelOpened(panel.name());
    panel.slideTo(panelsOpenAt_, kSlide);
    wire(panel.child("closeMc", item.number), [this, item] { closeFunc(item.number); });
}

void Level::closeFunc(int number) {
    // The panel leaves openPanels_ before any closing action runs, so those actions already see it
    // as closed.
    stage::Clip& panel = clip().child("panelMc", number);
    panel.slideTo(kParked, kSlide);
    panelClosed(panel.name());
    for (const ItemPanel& panel : panels_) {
        if (panel.item.number == number) run(panel.onClose, context());
        bar().showIcon(panel.item);
    }
    run(onClose_, context());
}

void Level::hitObjFunc(const stage::Clip& target) {
    // The first rule that accepts the target and whose flag is not yet set wins. Of two rules for
    // one target, the second gets its turn once the first has set its flag.
    const auto rule = std::ranges::find_if(uses(), [&](const UseRule& candidate) {
        return accepts(candidate, target) && !(candidate.sets && isSet(*candidate.sets));
    });
    if (rule != uses().end()) apply(*rule);
}

shell::LevelFactory levelClass(Design (*design)()) {
    return [design](stage::Clip& clip, shell::LevelHost& host) {
        return std::make_shared<Level>(clip, host, design());
    };
}

}  // namespace rooms::template_a
