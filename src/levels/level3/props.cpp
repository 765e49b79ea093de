/*
 * Builds the level's props and the rules that put them back on a later visit. A prop is a clip
 * whose frames are its states: a use or a press moves it on, and the actions bound to the frame it
 * reaches offer items, set up the next target or set a flag. Flags and taken items then choose the
 * frames in restores(), so a frame renumbered in a prop must be renumbered there too.
 */
#include <array>

#include "levels/level3/light_path.h"
#include "levels/level3/progress.h"
#include "levels/level3/tables.h"

namespace level3 {
namespace {

using namespace rooms;
using namespace rooms::template_b;

using Props = std::vector<Prop>;

/// The pipe draws the cobra off its egg for three seconds, and the basket must go over it within them.
Prop snake() {
    // SnakeCaught is read only when the wait begun on frame 4 ends, so a player who is too slow
    // finds the clip back on frame 2, with hitobj12 a target again. The pipe is spent on frame 6
    // and not before, which lets a missed attempt be repeated.
    return {"yellowegg",
            {"s4"},
            {opensBy("door1", Flag::GateOpened), at(2, {target("hitobj12")}), steps(3, 4),
             at(4, {unblock(), target("hitobj13"), after(3s, {when(no(Flag::SnakeCaught), {gotoFrame(2)})})}),
             at(6, {set(Flag::SnakeCaught), consume(Item::Pipe)})}};
}

/// Once the cockroach can see, it calls back a player who leaves the moment that its eyes appear.
Prop eye(std::string name) {
    // Both flags are read after the 300ms, not on arrival at frame 2, so the first eye set does
    // nothing and the eyes may go in either order.
    return {std::move(name),
            {"s25", "s26"},
            {at(2, {asLevel({after(300ms, {when(bothEyesSet(), {go("s25")})})})})}};
}

// The rotator runs in a loop: frame 2 blocks, the steps lead to 5, and half a second later frame 1
// unblocks, ready for another turn.
Props serpentHall() {
    return {
        {"symbol1", {"s5"}, {at(2, {offer(Item::EyeAmulet)})}},
        {"eyebox",
         {"s43"},
         {steps(2, 6), at(6, {unblock(), offer(Item::Coin)}), at(7, {target("hitobj9")}), steps(8, 9),
          at(9, {unblock(), offer(Item::LeftRuby), offer(Item::RightRuby)})}},
        {"rotator",
         {"s7"},
         {at(1, {unblock()}), opensBy("coinrot", Flag::CoinTurned), at(2, {block()}), steps(2, 5, 500ms),
          at(5, {after(500ms, {gotoFrame(1)})})}},
        eye("eye1"),
        eye("eye2"),
        {"wings", {"s25"}, {at(2, {offer(Item::Pipe)})}},
        snake(),
    };
}

// A revisit restores movecup to frame 2, and the SunRolled test there keeps piece2 from rolling a
// second time. The steps of escapeway break off at 3 because hitobj15 must be used before 4 to 9
// can end the level.
Props doorHall() {
    return {
        {"boxcup", {"s8"}, {at(2, {offer(Item::PotBox), offer(Item::Knife)})}},
        {"lights", {"s11"}, {steps(2, 6), at(6, {unblock(), button("zoom1", {gotoFrame(7)})})}},
        {"handlebox", {"s12"}, {at(2, {offer(Item::Crank), offer(Item::Tablet)})}},
        {"yellowpot",
         {"s20"},
         {at(2, {button("hitpot", {set(Flag::LidLifted), gotoFrame(3)})}),
          at(3, {offer(Item::Ankh), offer(Item::Linen)})}},
        {"buttcup", {"s22"}, {at(2, {offer(Item::Scarab), offer(Item::Basket)})}},
        {"movecup",
         {"s24"},
         {at(1, {target("hitobj16")}), at(2, {when(no(Flag::SunRolled), {as("piece2", {playFrom(8)})})})}},
        {"piece2",
         {"s24"},
         {at(8, {block()}), at(22, {stop(), unblock(), set(Flag::SunRolled), offer(Item::Moon)})}},
        {"escapeway",
         {"s27"},
         {steps(2, 3), at(3, {unblock(), target("hitobj15")}), steps(4, 9),
          at(9, {endLevel({tweeningFunc(), scoreFunc(), incFunc()})})}},
    };
}

// In boxs, frame 4 blocks again what frame 3 unblocked, so nothing can be pressed while 4 to 6
// run; frame 6 then waits for the second press.
Props inPanels() {
    return {
        {"scroll", {}, {opensBy("clues1", Flag::ScrollRead)}},
        {"tablet", {}, {opensBy("clue1", Flag::TabletRead)}},
        {"linen", {}, {opensBy("butclue", Flag::LinenRead)}},

        {"panel2_mc", {}, {at(1, {target("hitobj3")})}},
        {"sticks", {}, {steps(2, 3), at(3, {unblock(), offer(Item::Torch)})}},

        {"panel3_mc", {}, {at(1, {target("hitobj5")})}},
        {"boxs",
         {},
         {steps(2, 3), at(3, {unblock(), button("handclick", {set(Flag::CrankTurned), gotoFrame(4)})}),
          at(4, {block()}), steps(4, 6),
          at(6, {unblock(), button("handclick1", {set(Flag::ClothLifted), gotoFrame(7)})}),
          at(7, {offer(Item::SunStone)})}},

        {"potbox",
         {},
         {opensBy("boxes1", Flag::PotBoxOpened), at(2, {target("hitobj6")}),
          at(3, {wireLightPath(Flag::TabletRead,
                               {set(Flag::Openboxes), consume(Item::Tablet), gotoFrame(4), advert()})}),
          at(4, {offer(Item::SealedPot)})}},

        {"panel6_mc", {}, {at(1, {target("hitobj7")})}},
        {"pots", {}, {steps(2, 4), at(4, {unblock(), offer(Item::Lotus)})}},
    };
}

// The frame on which each flame turns back, at its number less one: flame 2 turns at 10, flame 13
// at 15. The array's length also sets how many flames are made.
constexpr std::array kFlameFrames{20, 10, 20, 10, 20, 20, 20, 20, 10, 10, 20, 20, 15};

/// A flame runs through its frames for ever, and draws breath on the first of each cycle. Two of the
/// thirteen do so even before their first cycle.
Prop flame(int number) {
    // The frame is read when the wait ends, and play goes on from the one after it: a flame held
    // on 1 resumes at 2.
    const Action playOn = [](const Context& c) { c.self.playFrom(c.self.frame() + 1); };
    const Action start = number == 4 || number == 8 ? stop() : playFrom(1);
    return {"flame" + std::to_string(number),
            {},
            {at(1, {start, after(50ms, {playOn})}),
             at(kFlameFrames.at(static_cast<std::size_t>(number - 1)), {gotoFrame(1), stop()})}};
}

Props flames() {
    Props all;
    for (int number = 1; number <= std::ssize(kFlameFrames); ++number) all.push_back(flame(number));
    return all;
}

}  // namespace

std::vector<Prop> props() {
    return joined({serpentHall(), doorHall(), inPanels(), flames()});
}

// Several entries for one clip can hold at once, so they stand from the earliest progress to the
// latest: with LotusSet and LidLifted both set, yellowpot is given 2 and then 3. Keep that order
// when adding one.
std::vector<Restore> restores() {
    return {
        // The shrine
        hiddenOnce("hita3", Flag::Opensymbol),
        restore("symbol1", Flag::Opensymbol, 2),
        restore("yellowegg", Flag::GateOpened, 2),
        restore("yellowegg", Flag::SnakeCaught, 6),

        // The two pedestals
        restore("eyebox", Flag::AmuletSet, 6),
        restore("eyebox", taken(Item::Coin), 7),
        restore("eyebox", Flag::MoonSet, 9),
        restore("coinstand", Flag::CoinSet, 2),

        // The cockroach
        restore("eye1", Flag::LeftEyeSet, 2),
        restore("eye2", Flag::RightEyeSet, 2),
        hiddenOnce("hita7", bothEyesSet()),
        restore("wings", bothEyesSet(), 2),

        // The chest and the two cupboards
        hiddenOnce("hita4", Flag::Openbox),
        restore("boxcup", Flag::Openbox, 2),
        hiddenOnce("hita5", Flag::Openclues),
        restore("handlebox", Flag::Openclues, 2),
        hiddenOnce("hita6", Flag::Openbutt),
        restore("buttcup", Flag::Openbutt, 2),

        // The rest of the hall of the door
        restore("lights", Flag::LampsLit, 6),
        restore("yellowpot", Flag::LotusSet, 2),
        restore("yellowpot", Flag::LidLifted, 3),
        restore("movecup", Flag::ScarabSet, 2),
        restore("piece2", Flag::SunRolled, 22),
        restore("escapeway", Flag::EggSet, 3),
        restore("escapeway", Flag::AnkhSet, 9),
    };
}

}  // namespace level3
