/*
 * Slides puzzle panels in and out, and keeps the level told which of them are open.
 */
#include "levels/level2/puzzle_panel.h"

namespace level2 {

using namespace rooms;

Action openPuzzlePanel(const std::string& name, stage::Point openAt) {
    const Action block = [name](const Context& c) {
        template_a::Level::of(c).panelOpened(name, "action_mc");
    };
    return asLevel({block, as(name, {slideTo(openAt)})});
}

Action closeFunc1(stage::Point parkedAt) {
    return [parkedAt](const Context& c) {
        // The name must be the one given to panelOpened, so this has to run with the panel itself
        // as the acting clip.
        template_a::Level::of(c).panelClosed(c.self.name());
        slideTo(parkedAt)(c);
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
