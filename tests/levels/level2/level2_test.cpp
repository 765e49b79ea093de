#include <map>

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

}  // namespace
