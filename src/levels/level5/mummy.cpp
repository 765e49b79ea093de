// The plate opens the coffin, the jackal's eye wakes what is in it, and the torch drives that off.
// `mummy` is the coffin with the sleeper, `toys`, inside; `mummyss` is the attacker, who stands above the
// veil.

#include "levels/level5/tables.h"

namespace level5 {

using namespace rooms;
using namespace rooms::template_b;

namespace {

Condition awake() {
    return all({Flag::PlateFitted, Flag::EyeGiven});
}

Prop coffin() {
    const Actions attack{hide("toys"), asLevel({show("mummyss"), as("mummyss", {playFrom(2)})}), holdScene()};
    return {"mummy",
            {"s1"},
            {
                steps(3, 4),
                at(4, {after(300ms, {gotoFrame(6)})}),
                at(6, {unblock(), set(Flag::CoffinOpen)}),
                at(7, {send("toys", 2)}),
                steps(7, 8),
                at(8, {send("toys", 3), after(300ms, attack)}),
                at(9, {leadsTo("mum", "s35"), releaseScene()}),
            }};
}

Prop attacker() {
    return {"mummyss",
            {"s1"},
            {
                at(1, {target("hitobj17")}),
                at(6, {shutPanels()}),
                at(28, {playFrom(2)}),
                steps(29, 30),
                at(30, {unblock(), bringBack(Item::Torch), set(Flag::MummyGone), freePanels(),
                        as("escapemummy", {playFrom(1)}),
                        after(500ms, {hide("escapemummy"), asLevel({send("mummy", 9)})})}),
            }};
}

}  // namespace

std::vector<Prop> mummyProps() {
    return {
        {"platefit", {"s18"}, {at(2, {after(300ms, {go("s1")})})}},
        {"symbolman1", {"s34"}, {at(2, {after(300ms, {when(awake(), {go("s1")})})})}},
        coffin(),
        attacker(),
        {"mummy", {"s35"}, {at(9, {offer(Item::Heart)})}},
    };
}

std::vector<Restore> mummyRestores() {
    return {
        restore("platefit", Flag::PlateFitted, 2).except({"s18"}),
        restore("platefit", Flag::PlateFitted, 3).only({"s18"}),
        restore("symbolman", Flag::EyeGiven, 2).except({"s34"}),
        restore("symbolman1", Flag::EyeGiven, 2),
        restore("symbolman1", awake(), 3),

        // If the eye was given first, the coffin opens and the mummy wakes at once: both chains of steps run,
        // and it is the first that lowers the blocker.
        restore("mummy", all({Flag::PlateFitted, no(Flag::CoffinOpen)}), 3),
        restore("mummy", Flag::CoffinOpen, 6),
        restore("mummy", all({awake(), no(Flag::MummyGone)}), 7).only({"s1"}),
        restore("mummy", Flag::MummyGone, 9),
    };
}

}  // namespace level5
