/*
 * Builds the level's props and the rules that restore them. A use or a flag puts a clip on a
 * frame, and that frame's actions offer items, open the way to a closer view or set the flag that
 * the next stage waits for. Some sequences cross views, so a clip name can appear under several
 * views with different actions, and a blocker raised in one view may be lowered in another. The
 * shared Sightings links the tablet's scorpion here with the beasts' plaques in restores().
 */
#include "levels/level4/gems.h"
#include "levels/level4/locks.h"
#include "levels/level4/progress.h"
#include "levels/level4/tables.h"

namespace level4 {

using namespace rooms;
using template_b::block;
using template_b::endLevel;
using template_b::unblock;

namespace {

// Called from a frame of escapeway, so it goes through the level to reach the desert clip, which
// fades in over 600ms.
Action stepOutside() {
    return asLevel({as("desert", {[](const Context& c) {
                           c.self.tween({{&stage::Pose::alpha, 1}}, 600ms);
                       }})});
}

}  // namespace

// Serves both the torch's use and the restore of blacklayer, so the room looks the same at once
// and on return. A clip at alpha 0 is still in place, which is why it is made inert as well.
Action dispel() {
    return [](const Context& c) {
        c.self.setAlpha(0);
        c.self.setInert(true);
    };
}

// The clock's first run passes through three clips. Frame 2 of setclock blocks, frame 8 starts
// zoomm from 2, and zoomm's frame 7 sets ClockHasRun and goes to s1. There bigholes is restored to
// 2, and its frame 3 sets PortsOpen and at last unblocks; break any link and the player stays
// blocked. For statue1, LedToThrone makes the move from s4 to s5 happen once, since later visits
// to s4 find the statue on frame 2 again.
std::vector<Prop> props(const Sightings& pusharray) {
    return {
        // The statue hall
        {"statue1", {"s4"}, {at(2, {after(300ms, {once(Flag::LedToThrone, {go("s5")})})})}},
        {"statue1", {"s5"}, {at(2, {offer(Item::Jug)})}},
        {"coffeecup",
         {"s6"},
         {steps(2, 3), at(3, {unblock(), leadsTo("zoomcup", "s7"), leadsTo("numcup", "s43")})}},
        {"countring", {"s7"}, {at(2, {offer(Item::Flint)})}},
        {"firestick", {"s8"}, {steps(2, 5), at(5, {unblock(), offer(Item::Torch)})}},
        {"flicker",
         {"s30", "s31"},
         {at(1, {as("tongues", {playFrom(1)})}), steps(1, 2), at(2, {gotoFrame(1)})}},
        {"swappuz", {"s20"}, {at(2, {as("puzzleswap", {puzzleswap()})})}},
        {"cluebox", {"s21"}, {at(2, {offer(Item::Scroll)})}},
        {"symbols", {"s33"}, {at(2, {offer(Item::Star)})}},
        {"deathbox", {"bg1", "s18"}, {opensBy("debox", Flag::CoffinOpen), at(2, {leadsTo("debox1", "s34")})}},
        {"escapeway",
         {"s34"},
         {steps(2, 8), at(8, {unblock(), button("way1", {set(Flag::WayTaken), gotoFrame(9)})}),
          at(9, {stepOutside(), hideOptions(), endLevel({tweeningFunc(), scoreFunc(), incFunc()})})}},

        // The dark room. The chest is unlocked in one view, and lowers the blocker in the next.
        {"bigbox", {"s15"}, {steps(2, 6), at(6, {after(300ms, {go("s14")})})}},
        {"bigbox",
         {"s14"},
         {at(6, {unblock(), button("boxclick", {set(Flag::CoverLifted), gotoFrame(7)})}), at(7, {block()}),
          steps(7, 8), at(8, {unblock(), offer(Item::Clay)})}},
        {"bigholes",
         {"s1", "s24"},
         {steps(2, 3), at(3, {set(Flag::PortsOpen), offer(Item::Broom), unblock()})}},

        // The clock room. The clock leaves the blocker for the ports to lower.
        {"walls",
         {"s12"},
         {steps(2, 3), at(3, {unblock(), leadsTo("zoompuz", "s13")}), at(4, {offer(Item::Key)})}},
        {"setclock",
         {"s23"},
         {at(2, {block()}), steps(2, 8),
          at(8, {as("zoomm", {when(Flag::ClockHasRun, {playFrom(7)}, {playFrom(2)})})})}},
        {"zoomm", {"s23"}, {at(7, {stop(), set(Flag::ClockHasRun), go("s1")})}},
        {"sand1", {"s25"}, {steps(2, 3), at(3, {unblock(), leadsTo("zoomlevel", "s26")})}},
        {"wallpuz", {"s27"}, {at(2, {offer(Item::Tablet)})}},

        // In the panels
        {"redstone",
         {},
         {at(1, {asLevel({target("hitobj7")})}), steps(2, 5),
          at(5, {unblock(), offer(Item::Turquoise), offer(Item::Amber), offer(Item::Sapphire),
                 offer(Item::Amethyst)})}},
        {"scroll", {}, {opensBy("clues1", Flag::ScrollRead)}},
        {"tablet", {}, {opensBy("clues2", Flag::TabletRead), at(2, {pusharray.see(Beast::Scorpion)})}},
    };
}

// Where two stages of a clip can both hold, the later one stands last, as with walls on 3 and then
// 4. Where a frame starts something that must not start again, a no() shuts the entry off:
// bigholes gets 2 only between ClockHasRun and PortsOpen, and 3 from then on. Frame 2 of setclock
// begins the run, so that entry is kept to s23. The beasts' entry always holds, but its plaques
// wait for all four sightings before Openpush is looked at.
std::vector<Restore> restores(const Sightings& pusharray) {
    // clang-format off
    return joined<Restore>({gemRestores(), {
        // The statue hall
        restore("statue1", Flag::ThothCrowned, 2),
        restore("coffeecup", Flag::BasinFilled, 3),
        hiddenOnce("numcup", Flag::Opennumber),
        restore("countt", Flag::Opennumber, 2),
        restore("greens", Flag::Opennumber, 27),
        restore("countring", Flag::Opennumber, 2),
        restore("firestick", Flag::TorchLit, 5),
        hiddenOnce("torchzoom", taken(Item::Torch)),
        restore("firelight", Flag::BowlLit, 2),

        // Its altar and coffin
        restore("swappuz", allGemsSet(), 2).only({"s20"}),
        restore("swappuz", Flag::Openswap, 2),
        hiddenOnce("hita7", Flag::Openswap),
        restore("lightbox1", Flag::Openswap, 3),
        restore("cluebox", Flag::Openswap, 2),
        hiddenOnce("hita6", Flag::Openpush),
        restore("lightbox2", Flag::Openpush, 3),
        restore("symbols", Flag::Openpush, 2),
        {"beasts", always(), {pusharray.plaques({when(Flag::Openpush, {pusharray.showOrder()})})}},
        restore("deathbox", Flag::CoffinOpen, 2),
        restore("escapeway", Flag::StarSet, 8),
        restore("escapeway", Flag::WayTaken, 9),

        // The dark room
        restore("light1", Flag::BowlLit, 2),
        {"blacklayer", Flag::BowlLit, {dispel()}},
        restore("ringcurtain", Flag::RingSeen, 2),
        hiddenOnce("hita2", Flag::ChestUnlocked),
        restore("bigbox", Flag::ChestUnlocked, 6),
        restore("bigbox", Flag::CoverLifted, 8),
        restore("bigholes", all({Flag::ClockHasRun, no(Flag::PortsOpen)}), 2),
        restore("bigholes", Flag::PortsOpen, 3),

        // The clock room
        restore("barquecurtain", Flag::BarqueSeen, 2),
        restore("walls", Flag::WeightHung, 3),
        restore("walls", Flag::Openrotate, 4),
        restore("setclock", all({Flag::Openclk, no(Flag::ClockHasRun)}), 2).only({"s23"}),
        restore("setclock", Flag::ClockHasRun, 8),
        restore("zoomm", Flag::ClockHasRun, 7),
        restore("sand1", Flag::SandSwept, 3),
        hiddenOnce("hita8", Flag::Openlevel),
        restore("wallpuz", Flag::Openlevel, 2),
    }});
    // clang-format on
}

}  // namespace level4
