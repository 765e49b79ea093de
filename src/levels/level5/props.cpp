/*
 * Scripts the props of level 5 frame by frame and puts them back as they were when a view is
 * entered again. Using an item or pressing a button sets a flag and moves a clip; reaching a frame
 * then runs its actions, which step on, offer an item, set the next flag or go to another view.
 * The restores turn those flags into frames again, and landing on such a frame offers what is
 * still there. Several sequences cross from one view to another, and there the flag and its
 * restore carry them over.
 */
#include <algorithm>
#include <memory>

#include "levels/level5/tables.h"

namespace level5 {

using namespace rooms;
using namespace rooms::template_b;

namespace {

/// The shutters rise on the even frames; the odd ones between are never shown.
FrameScript shutters() {
    const Action lift = [](const Context& c) {
        // From frame 12 the sum is 14, past the last frame, so it is cut to 13. The frames shown
        // are 2, 4, 6, 8, 10, 12 and 13, six waits of 500 ms or three seconds in all.
        after(500ms, {gotoFrame(std::min(c.self.frame() + 2, 13))})(c);
    };
    // Frame 13 must stay outside the range, or the lift would keep starting itself again;
    // symbolcup gives that frame its own action, which lowers the blocker.
    return {2, 12, {lift}};
}

}  // namespace

// Returns an action that wires the button anew when s29 is entered, with a fresh count each time.
// The view table runs it on `manhand1`, whose frames 1 to 3 are scripted in props().
Action countKnocks() {
    return [](const Context& visit) {
        // The count is held by shared pointer so that copies of the action go on counting
        // together. A plain captured int would be split between copies, and could not be changed
        // in this lambda.
        const Action knock = [knocks = std::make_shared<int>(0)](const Context& c) {
            // The count goes up first, so knocks made before the tablet is read still count. Three
            // knocks, then the tablet, then a fourth knock opens the hands; a fourth knock without
            // the tablet read does not, and later ones are past 4 until the view is entered again.
            const bool opens = ++*knocks == 4 && c.level.isSet(Flag::TabletRead);
            if (opens) c.level.set(Flag::HandsOpen);
            // Frame 2 blocks, and after 300 ms returns to frame 1, which unblocks, so one knock is
            // over before the next. Frame 3 leads on to s30, where HandsOpen, already set, puts
            // `manhand` on frame 2.
            c.self.gotoFrame(opens ? 3 : 2);
        };
        button("hands", {knock})(visit);
    };
}

// One name may have several entries, told apart by their views. The chest `puzbox` steps to frame
// 6 in s10 and goes to s9; there ChestUnlocked restores it to 6, and only that entry's script
// lowers the blocker the key raised. Change such a pair together with its restore, or the player
// stays blocked.
std::vector<Prop> props() {
    // Two more chains run this way. The second turn of the windlass blocks and goes to s4, where
    // CrankTurnedTwice puts `gndfloor` on 5; it steps to 6, unblocks and sets HatchOpen. Pulling
    // the oar blocks and goes to s2, where `boat1` starts at 2, steps to 4, unblocks and sets
    // ShipSailed.
    return {
        // The way to the crypt
        {"candle", {"s6"}, {steps(2, 5), at(5, {unblock(), bringBack(Item::Torch), offer(Item::Lotus)})}},
        {"symbolcup", {"s43"}, {shutters(), at(13, {unblock()})}},
        {"keycup", {"s8"}, {at(2, {offer(Item::Key)})}},
        {"puzbox", {"s10"}, {steps(2, 6), at(6, {after(300ms, {go("s9")})})}},
        {"puzbox",
         {"s9"},
         {at(6, {unblock(), button("lock1", {set(Flag::ChestOpen), gotoFrame(7)})}), steps(7, 8),
          at(8, {offer(Item::HoneycombBox)})}},
        {"mann", {"s3"}, {at(1, {offer(Item::Cog)})}},
        {"gndfloor",
         {"s4"},
         {at(2, {button("gearclick", {set(Flag::CogTurned), gotoFrame(3)})}), at(3, {block()}),
          steps(3, 4, 500ms), at(4, {unblock()}), steps(5, 6, 500ms),
          at(6, {unblock(), set(Flag::HatchOpen), leadsTo("stick1", "s15")})}},
        // The windlass cannot move the slab until the cog has drawn its bolt.
        {"handlefix",
         {"s14"},
         {at(2, {button("handrotate", {when(Flag::CogTurned, {set(Flag::CrankTurned), gotoFrame(3)})})}),
          at(3, {button("handrotate1", {set(Flag::CrankTurnedTwice), gotoFrame(4)})}),
          at(4, {block(), after(500ms, {go("s4")})})}},
        {"secndbg", {"s17"}, {steps(2, 6, 500ms), at(6, {unblock(), leadsTo("secndclick", "s1")})}},

        // The guardians' shrines
        {"manx", {"s21"}, {steps(2, 4), at(4, {unblock(), offer(Item::StarBoard), offer(Item::Scroll)})}},
        {"many", {"s27"}, {steps(2, 4), at(4, {unblock(), offer(Item::Tablet), offer(Item::LionessStar)})}},
        {"manstone1",
         {"s36"},
         {steps(2, 3), at(3, {unblock(), offer(Item::RamStar), offer(Item::SecondRamStar)})}},
        {"manstar1", {"s37"}, {at(3, {unblock(), offer(Item::Fish)})}},

        // The stone hands
        {"manhand1",
         {"s29"},
         {at(1, {unblock()}), at(2, {block(), after(300ms, {gotoFrame(1)})}),
          at(3, {leadsTo("zoomhand", "s30"), consume(Item::Tablet)})}},
        {"manhand", {"s30"}, {at(2, {offer(Item::SteelDisc), leadsTo("zoomhole", "s31")})}},
        {"clickmanx", {"s31"}, {opensBy("round1", Flag::StoneRolled), at(2, {offer(Item::PedestalStar)})}},

        // The crypt and the quay
        {"cockroachcup", {"s20"}, {at(2, {offer(Item::Scarab)})}},
        {"woodcup", {"s23"}, {at(2, {offer(Item::TallySticks)})}},
        {"diamondcup", {"s26"}, {at(2, {offer(Item::Diamond)})}},
        {"steelfix",
         {"s33"},
         {at(2, {button("zoomround1", {set(Flag::ClocksUncovered), gotoFrame(3)})}),
          at(3, {leadsTo("zoomround", "s46")}), at(4, {offer(Item::Eye)})}},
        {"boat2",
         {"s39"},
         {at(2, {button("boathand", {set(Flag::OarPulled), gotoFrame(3)})}),
          at(3, {block(), after(300ms, {go("s2")})})}},
        {"boat1",
         {"s2"},
         {steps(2, 4), at(4, {unblock(), set(Flag::ShipSailed), leadsTo("zoomship", "s40")})}},
        {"escapeway",
         {"s40"},
         {at(1, {button("escape1", {gotoFrame(2)})}),
          at(2, {hideOptions(), as("voyage", {playFrom(2)}),
                 endLevel({tweeningFunc(), scoreFunc(), incFunc()})})}},
        {"voyage", {}, {at(48, {stop()})}},

        // In the panels
        {"panel1_mc.puzbox", {}, {opensBy("woodbox", Flag::LidOff), at(3, {offer(Item::Crank)})}},
        {"scroll", {}, {opensBy("clues1", Flag::ScrollRead)}},
        {"panel3_mc", {}, {at(1, {target("hitobj9")})}},
        {"woods", {}, {steps(2, 6), at(6, {unblock()})}},
        {"tablet", {}, {opensBy("cluesg", Flag::TabletRead)}},
        {"panel5_mc", {}, {at(1, {target("hitobj15")})}},
        {"redbox", {}, {steps(2, 5), at(5, {unblock(), offer(Item::Oar)})}},
        {"panel6_mc",
         {},
         {at(1, {target("hitobj18"), target("hitobj19"), target("hitobj20"), target("hitobj21")})}},
        {"stars", {}, {at(2, {offer(Item::Crescent)})}},
    };
}

// Rules for one prop stand from its earliest state to its latest, since the earlier flags stay set
// and the last rule that holds must decide. With the cog fitted and turned and the crank turned
// twice, `gndfloor` matches 2, 4 and 5 and has to end on 5. Put a new state in its place in that
// order.
std::vector<Restore> restores() {
    // Some frames are avoided because their scripts would run again. Frame 4 of `handlefix` blocks
    // and goes to s4, so a finished windlass is restored to 5. Frame 3 of `boat2` in s39 blocks
    // and goes to s2, so there a pulled oar is restored to 4, and to 3 in other views. `boat1`
    // starts its voyage at 2 only until ShipSailed is set.
    return {
        restore("candle", Flag::CandleLit, 5),
        restore("symbolcup", Flag::LotusFitted, 13),
        restore("puzbox", Flag::ChestUnlocked, 6),
        restore("puzbox", Flag::ChestOpen, 8),
        restore("mann", taken(Item::Cog), 2),
        // Once taken, the torch and the cog have nothing left to lead to.
        hiddenOnce("torchzoom", taken(Item::Torch)),
        hiddenOnce("cogzoom", taken(Item::Cog)),
        restore("gndfloor", Flag::CogFitted, 2),
        restore("gndfloor", Flag::CogTurned, 4),
        restore("gndfloor", Flag::CrankTurnedTwice, 5),
        restore("gndfloor", Flag::HatchOpen, 6),
        restore("handlefix", Flag::CrankFitted, 2),
        restore("handlefix", Flag::CrankTurned, 3),
        restore("handlefix", Flag::CrankTurnedTwice, 5),
        restore("secndbg", Flag::DoorOpen, 6).only({"s17"}),
        restore("secndbg", Flag::DoorOpen, 7).except({"s17"}),

        // A cabinet that has opened no longer leads to its lock.
        restore("keycup", Flag::OpenSymbol, 2),
        hiddenOnce("hita2", Flag::OpenSymbol),
        restore("cockroachcup", Flag::OpenCockroach, 2),
        hiddenOnce("hita3", Flag::OpenCockroach),
        restore("woodcup", Flag::OpenPart, 2),
        hiddenOnce("hita4", Flag::OpenPart),
        restore("diamondcup", Flag::OpenWood, 2),
        hiddenOnce("hita5", Flag::OpenWood),

        // In its own close-up, a name that elsewhere means the prop means only the prop's holder.
        restore("manx", Flag::ScarabGiven, 4),
        restore("many", Flag::DiamondGiven, 4),
        restore("manstone", Flag::HeartGiven, 3).except({"s36"}),
        restore("manstone1", Flag::HeartGiven, 3),
        restore("manstar", Flag::CrescentGiven, 3).except({"s37"}),
        restore("manstar1", Flag::CrescentGiven, 3),
        restore("clickmanx1", Flag::StoneRolled, 2).except({"s31"}),
        restore("clickmanx", Flag::StoneRolled, 2),
        restore("manhand1", Flag::HandsOpen, 3),
        restore("manhand", Flag::HandsOpen, 2).only({"s30"}),
        restore("manhand", taken(Item::SteelDisc), 2).only({"bg1"}),

        // Until a lock counts its clue as seen, the clue is covered, or a right answer would be refused.
        restore("curtain", Flag::HoneycombSeen, 2),
        restore("mural", Flag::ClockMuralSeen, 2),
        restore("stela", Flag::StelaSeen, 2),

        restore("steelfix", Flag::DiscFitted, 2),
        restore("steelfix", Flag::ClocksUncovered, 3),
        restore("steelfix", allClocksOpen(), 4),
        restore("boat1", all({Flag::OarPulled, no(Flag::ShipSailed)}), 2).only({"s2"}),
        restore("boat1", Flag::ShipSailed, 4).except({"s39"}),
        restore("berth", Flag::ShipSailed, 2),
        restore("boat2", Flag::OarFitted, 2),
        restore("boat2", Flag::OarPulled, 3).except({"s39"}),
        restore("boat2", Flag::OarPulled, 4).only({"s39"}),
    };
}

}  // namespace level5
