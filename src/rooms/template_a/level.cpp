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

void Level::viewEntered() {
    if (view() == "bg1") startFunc();
}

void Level::startFunc() {
    // A delayed move can arrive here under an open panel, whose blockers must then stay.
    clip().child("stopPanel").setVisible(panelOpen());
    if (!panelOpen()) host().setCoverShown(false);
    startClockOnce();
}

void Level::selectFunc(ItemId item) {
    select(item);
    bar().highlight(item);
    if (!panelOpen() && std::ranges::count(panels_, item, &ItemPanel::item) > 0) openPanel(item);
    run(onSelect_, context());
}

void Level::setPanelShown(bool shown) {
    setPanelOpen(shown);
    clip().child("stopPanel").setVisible(shown);
}

void Level::openPanel(ItemId item) {
    setPanelShown(true);
    bar().icon(item).hide();
    host().setCoverShown(true);
    stage::Clip& panel = clip().child("panelMc", item.number);
    panel.slideTo(panelsOpenAt_, kSlide);
    wire(panel.child("closeMc", item.number), [this, item] { closeFunc(item.number); });
}

void Level::closeFunc(int number) {
    host().setCoverShown(false);
    clip().child("panelMc", number).slideTo(kParked, kSlide);
    setPanelShown(false);
    for (const ItemPanel& panel : panels_) {
        if (panel.item.number == number) run(panel.onClose, context());
        bar().showIcon(panel.item);
    }
    run(onClose_, context());
}

void Level::hitObjFunc(const stage::Clip& target) {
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
