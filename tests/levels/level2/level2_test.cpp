#include <algorithm>
#include <map>

#include "levels/level2/progress.h"
#include "levels/level2/route.h"
#include "levels/playthrough.h"

INSTANTIATE_TEST_SUITE_P(Level2, Playthrough, testing::Values(level2::route()));

namespace {

using namespace support;

// A camera leaves out what it cannot see, so moving one can lose a prop without any other sign.
TEST(Level2Views, KeepTheNeighboursWhoseStateTheyShow) {
    const std::multimap<std::string, std::string> neighbours{
        {"bg1_hit1", "statueStand"}, {"bg1_hit3", "watch"},          {"bg1_hit3", "god2"},
        {"bg1_hit10", "book"},       {"bg1_hit12", "mummyCupboard"}, {"bg1_hit15", "statue"},
    };
    Play play(2);
    for (const auto& [hotSpot, prop] : neighbours) {
        play.press({hotSpot});
        EXPECT_NO_THROW(play.frame(prop)) << prop << " in " << play.view();
        play.press({"bck_btn"});
    }
}

TEST(Level2Rooms, GiveUpTheRewardsThatTheyShow) {
    const std::map<std::string, int> rewards{
        {"take the falcon's stone", 7},  {"take the left eye", 10},       {"take the cobra's stone", 12},
        {"take the guitar's inset", 16}, {"take the barrel's inset", 20}, {"take the cube box's inset", 32},
    };
    for (const auto& [step, item] : rewards) {
        Play play(2);
        level2::walkTo(play, step);
        play.press({"bck_btn", "thing" + std::to_string(item)});
        EXPECT_EQ(play.bar().back(), item);
    }
}

/// Either an item selected in the bar or a tap on something.
struct Move {
    std::optional<level2::Item> select;
    std::string tap;
};

Move choose(level2::Item item) {
    return {.select = item};
}

Move press(std::string path) {
    return {.tap = std::move(path)};
}

struct PanelOrder {
    std::vector<std::string>
        from;  ///< Taps from where a step of the route is done, to where the order begins.
    std::vector<Move> moves;
};

// Item panels and boards may come up in any order, from the bar or from the view. Whatever is open must be
// in sight and closable, and the view beneath must stay dead until the last of them has gone.
TEST(Level2Panels, KeepTheViewDeadUntilTheLastOneCloses) {
    using enum level2::Item;
    const std::vector<std::string> panels{"panelMc17", "panelMc19", "chessBoard", "eyeOfHorus", "panelMc300"};
    // With the bug and the chess board in hand, beside the shards' crate or before the eye of Horus; or with
    // the label in hand at the open block tray.
    const std::vector<std::string> crate{"take the shards"};
    const std::vector<std::string> eye{"take the shards", "bck_btn", "bg2Way", "bg1_hit15",
                                       "eyeOfHorusModel"};
    const std::vector<std::string> tray{"slide the blocks"};
    const std::vector<PanelOrder> orders{
        {crate, {choose(Bug), choose(ChessBoard), press("closeMc301"), press("closeMc17")}},
        {crate, {choose(ChessBoard), choose(Bug), press("closeMc301")}},
        {eye, {choose(Bug), press("closeMc310")}},
        {eye, {choose(ChessBoard), press("closeMc301"), press("closeMc310")}},
        {eye, {choose(ChessBoard), choose(Bug), press("closeMc301"), press("closeMc310")}},
        {tray, {choose(Label), press("closeMc300")}},
    };
    for (std::size_t order = 0; order < orders.size(); ++order) {
        const auto& [taps, moves] = orders[order];
        const std::string from = "order " + std::to_string(order + 1);
        Play play(2);
        level2::walkTo(play, taps.front());
        play.press({taps.begin() + 1, taps.end()});
        const auto check = [&](const std::string& after) {
            const bool open =
                std::ranges::any_of(panels, [&](const auto& panel) { return play.shows(panel); });
            const auto all = play.reachable();
            const bool closable = std::ranges::any_of(
                all, [](const auto& each) { return each.clip->name().starts_with("closeMc"); });
            EXPECT_EQ(play.canTap("bck_btn"), !open) << from << ", after " << after;
            EXPECT_EQ(closable, open) << from << ", after " << after;
        };
        check("the way there");
        for (const auto& [item, path] : moves) {
            if (item) play.select(*item);
            if (!path.empty()) play.tap(path);
            play.settle();
            check(path.empty() ? "item " + std::to_string(static_cast<int>(*item)) : path);
        }
        play.closePanels();
        for (const auto& panel : panels) EXPECT_FALSE(play.shows(panel)) << from << ": " << panel;
        EXPECT_TRUE(play.canTap("bck_btn")) << from;
    }
}

}  // namespace
