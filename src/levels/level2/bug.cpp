#include "levels/level2/puzzle_panel.h"
#include "levels/level2/tables.h"

// The bug counts the insets that have been found, and once lit opens the five dials. The dials have no close
// button and leave with the bug's panel, so they must never come up without it.
namespace level2 {

using namespace rooms;

namespace {

Action setLampInert(bool inert) {
    return as("panelMc17.bugLight", {[inert](const Context& c) { c.self.setInert(inert); }});
}

Action openFinalBugPuz() {
    return asLevel({as("bugLightPanel", {slideTo({414, 326.3})})});
}

}  // namespace

std::vector<Prop> bug() {
    // A tap on the icon's lamp goes on to the icon, which opens the bug's panel unless another is open.
    const Action fromTheBar = when(no(panelOpen()), {openFinalBugPuz()});
    return {
        {"ironBoxes",
         {"zs42"},
         {opensBy("ironBugBox1", Flag::StrongboxOpen),
          at(2, {button("ironBugBox2", {set(Flag::CasketOpen), gotoFrame(3)})})}},
        {"panelMc17.bugLight", {}, {at(2, {button("finalBugPuz", {openFinalBugPuz()})})}},
        {"obj17.bugLight", {}, {at(2, {button("finalBugPuz", {fromTheBar})})}},
        {"bugLightPanel.dials", {}, {at(2, {offer(Item::Octagon)})}},
    };
}

Action bugFunc() {
    Actions lights;
    for (const Item inset : kInsets) {
        lights.push_back(when(taken(inset), {send("ballGlow" + std::to_string(lights.size() + 1), 2)}));
    }
    lights.push_back(when(Flag::EyeWhole, {send("i", 2), send("bugLight", 2)}));
    return asLevel({as("inventory.obj17", lights), as("panelMc17.bug", lights)});
}

Action wakeBugLamp() {
    // An icon is hidden when its panel opens.
    const Condition opened([](const Level& level) { return !level.bar().icon(Item::Bug).visible(); });
    return when(all({selected(Item::Bug), opened}), {setLampInert(false)});
}

Actions closeBugLightPanel() {
    return {setLampInert(true), as("bugLightPanel", {slideTo(template_a::kParked)})};
}

}  // namespace level2
