#include "levels/level2/puzzle_panel.h"

namespace level2 {

using namespace rooms;

Action openPuzzlePanel(const std::string& name, stage::Point openAt) {
    return asLevel({show("action_mc"), as(name, {slideTo(openAt)})});
}

Action closeFunc1(stage::Point parkedAt) {
    return [parkedAt](const Context& c) {
        template_a::Level::of(c).setPanelShown(false);
        run({asLevel({hide("action_mc")}), slideTo(parkedAt)}, c);
    };
}

void glow(const Context& c) {
    c.self.setGlow(template_a::Level::kGlow);
    c.self.child("solvedLight").show();
}

Action slideTo(stage::Point position) {
    return [position](const Context& c) { c.self.slideTo(position, template_a::kSlide); };
}

}  // namespace level2
