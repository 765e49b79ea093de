/*
 * Describes how the scenery reacts and how it is put back. props() ties actions to the frames of a
 * clip, and restores() works out from flags and taken items which frame a clip shows or whether it
 * is seen. The two tables meet in their frame numbers: the jar is restored to frame 2, and frame 2
 * is where it offers the matches. A frame changed in one table needs the same change in the other.
 */
#include "levels/level2/tables.h"

namespace level2 {

using namespace rooms;

namespace {

/// A prop that offers an item once something has opened it.
Prop holds(std::string name, Labels liveIn, Item item, int frame = 2) {
    // The offer hangs on the frame, so the item cannot be had until the prop gets there. The
    // knight's bowl passes 1, so nothing has to open it, while the star box passes 3, the frame
    // that tapping it sends.
    return {std::move(name), std::move(liveIn), {at(frame, {offer(item)})}};
}

/// What falls to the floor, perhaps while the player is looking at it.
Restore shownWhile(std::string prop, Condition condition) {
    // The answer is used both ways, so a later run hides the prop again once the condition has
    // stopped holding. For thing3 that means shown after the ceiling falls, and gone when the
    // cat's head is taken.
    const Action update = [condition = std::move(condition)](const Context& c) {
        c.self.setVisible(condition.holds(c.level));
    };
    // The restore itself applies always, and the condition is tested inside the update. If the
    // condition stood here instead, a false one would leave the prop as it was rather than hide
    // it.
    return {std::move(prop), always(), {update}};
}

// The number of a place is not the number of its shard: restores() fills places 1, 4, 5, 2 and 3
// for shards 1 to 5.
Actions offerShardPlaces() {
    return {target("brokenPiece1"), target("brokenPiece2"), target("brokenPiece3"), target("brokenPiece4"),
            target("brokenPiece5")};
}

}  // namespace

// One prop may have several entries, each for its own views and frames. The ceiling steps from
// frame 2 to 4 in zs2, but its way to zs18 works on frame 4 in bg1. Entries can also set each
// other off: the basement lock steps from 2 to 3, and on frame 3 it sends the door to frame 2,
// where the way down to bg2 opens. The mirror goes from 2 to 3 only if all five shards are set
// when frame 2 is acted on.
std::vector<Prop> props() {
    return {
        // The study
        holds("knightBowl", {"bg1", "zs13"}, Item::Knight, 1),
        holds("statueStand", {"zs1"}, Item::Papyrus),
        holds("lamp", {"zs2"}, Item::Candle),
        holds("jar", {"zs4"}, Item::Matches),
        holds("god1", {"bg1", "zs5"}, Item::FalconStone),
        holds("god2", {"bg1", "zs4", "zs5"}, Item::LeftEye),
        holds("book", {"zs10"}, Item::Map),
        holds("mummyCupboard", {"zs11"}, Item::RightEye),
        holds("cobra", {"bg1", "zs13"}, Item::CobraStone),
        holds("mummyHead", {"zs16"}, Item::AnkhKey),
        holds("mummyBody", {"zs17"}, Item::MummyInset),
        holds("sofa", {"zs31"}, Item::SofaBook),
        holds("starIronBox", {"zs35"}, Item::StarInset, 3),
        {"ceiling", {"zs2"}, {steps(2, 4, 100ms)}},
        {"ceiling", {"bg1"}, {at(4, {leadsTo("dlHit", "zs18")})}},
        {"god1", {"zs5"}, {at(1, {leadsTo("hit1", "zs6")})}},
        {"god2", {"bg1", "zs4", "zs5"}, {at(1, {leadsTo("hit2", "zs8")})}},
        {"mummyCupboard", {"zs11"}, {at(1, {leadsTo("hit3", "zs12")})}},
        {"cobra", {"zs13"}, {at(1, {target("cobraLeftEye"), target("cobraRightEye")})}},
        {"mummyHead", {"zs16"}, {at(1, {target("stone1"), target("stone2"), target("stone3")})}},
        {"carpetedFloor",
         {"zs18"},
         {at(1, {when(taken(Item::CatHead), {button("carpet", {set(Flag::CarpetMoved), gotoFrame(2)})})}),
          at(2, {leadsTo("baseDoor", "zs20")})}},
        {"basementDoor", {"zs20"}, {at(1, {target("basementLock")}), at(2, {leadsTo("basementBg", "bg2")})}},
        {"basementLock", {"zs20"}, {steps(2, 3), at(3, {asLevel({send("basementDoor", 2)})})}},

        // The cellar
        holds("guitar", {"bg2", "zs22", "zs23"}, Item::GuitarInset, 3),
        holds("barrel", {"bg2", "zs32"}, Item::BarrelInset),
        holds("chessBox", {"zs34", "zs36"}, Item::ChessBoard),
        holds("cubeBox", {"bg2", "zs36", "zs42"}, Item::CubeInset),
        holds("ironBoxes", {"zs22", "zs42"}, Item::Bug, 3),
        {"mirror", {"bg2", "zs33"}, {at(1, {button("mirrorHit", {gotoFrame(2)})})}},
        {"mirror", {"zs33"}, {at(2, offerShardPlaces())}},
        {"mirror", {}, {at(2, {when(allShardsSet(), {gotoFrame(3)})}), at(3, {set(Flag::MirrorSeenWhole)})}},

        // The panels
        {"panelMc4", {}, {at(1, {target("candle")})}},
        {"panelMc4.candle", {}, {steps(2, 3), at(3, {offer(Item::SunStone)})}},
        {"panelMc18", {}, {at(1, {button("sofaBook", {set(Flag::SofaBookOpen), send("sofaBook", 2)})})}},
        holds("sofaBook", {}, Item::Label),
    };
}

// A prop with several stages has its entries in order of progress, so the furthest stage comes
// last: octagonPrint goes through 2, 4, 6 and 7, and with the first two flags set the entry for 4
// follows the one for 2. Keep that order when adding a stage. The switchboard's frame 4 is meant
// for zs29 alone. For thing28 the condition is negated, so it stays hidden until the fan is wired.
std::vector<Restore> restores() {
    return {
        // The study
        hiddenOnce("ironRod", taken(Item::IronRod)),
        hiddenOnce("watch", taken(Item::Watch)),
        restore("ceiling", Flag::CeilingStruck, 4),
        shownWhile("roofTile", Flag::CeilingFallen),
        shownWhile("thing3", all({Flag::CeilingFallen, no(taken(Item::CatHead))})),
        restore("lamp", Flag::LanternOpen, 2),
        restore("statue", Flag::CatMended, 2),
        restore("statueStand", Flag::CatMended, 2),
        restore("jar", Flag::JarMoved, 2),
        restore("matchBoxJug", Flag::JarMoved, 2),
        restore("god1", Flag::FalconOpen, 2),
        restore("god2", Flag::JackalOpen, 2),
        restore("book", Flag::BookOpen, 2),
        restore("mummyCupboard", Flag::CupboardOpen, 2),
        restore("cobraLeftEye", Flag::LeftEyeSet, 2),
        restore("cobraRightEye", Flag::RightEyeSet, 2),
        restore("cobra", bothEyesSet(), 2),
        restore("stone1", Flag::Stone1Set, 2),
        restore("stone2", Flag::Stone2Set, 2),
        restore("stone3", Flag::Stone3Set, 2),
        restore("mummyHead", Flag::MaskOff, 2),
        restore("mummyBody", allStonesSet(), 2),
        restore("carpetedFloor", Flag::CarpetMoved, 2),
        restore("bg1_hit10", Flag::CarpetMoved, 2),
        restore("basementLock", Flag::TrapdoorUnlocked, 3),
        restore("basementDoor", Flag::TrapdoorUnlocked, 2),
        restore("sofa", Flag::SofaSearched, 2),
        restore("bg1_hit12", Flag::SofaSearched, 2),
        restore("starIronBox", Flag::StarBoxOpen, 3),
        restore("switchBoard1", Flag::SwitchboardOpen, 3),
        restore("switchBoard1", Flag::FanWired, 4).only({"zs29"}),
        restore("pluggedLeads", Flag::FanWired, 2),
        restore("fan", Flag::FanWired, 2),
        hiddenOnce("fanIron", taken(Item::FanInset)),
        hiddenOnce("thing28", no(Flag::FanWired)),
        trayInTheBox(),

        // The cellar
        restore("guitar", Flag::GuitarCaseOpen, 3),
        restore("guitarBoxLock", Flag::GuitarCaseOpen, 3),
        restore("barrel", Flag::BarrelOpen, 2),
        restore("turner", Flag::CabinetOpen, 2),
        hiddenOnce("thing26", Flag::PipesJoined),
        restore("pipe11", Flag::PipesJoined, 2),
        restore("cubeBox", Flag::CubeBoxOpen, 2),
        restore("brokenPiece1", Flag::Shard1Set, 2),
        restore("brokenPiece4", Flag::Shard2Set, 2),
        restore("brokenPiece5", Flag::Shard3Set, 2),
        restore("brokenPiece2", Flag::Shard4Set, 2),
        restore("brokenPiece3", Flag::Shard5Set, 2),
        restore("mirror", Flag::MirrorSeenWhole, 3),
        restore("chessBox", Flag::ChessBoxOpen, 2),
        restore("part1.box", Flag::ChessBoxOpen, 2),
        restore("ironBoxes", Flag::StrongboxOpen, 2),
        restore("ironBoxes", Flag::CasketOpen, 3),
        restore("octagonPrint", Flag::StarKeySet, 2),
        restore("octagonPrint", Flag::FirstLeverThrown, 4),
        restore("octagonPrint", Flag::SecondLeverThrown, 6),
        restore("octagonPrint", Flag::DoorOpen, 7),
        restore("exitDoor", Flag::DoorOpen, 2),
    };
}

}  // namespace level2
