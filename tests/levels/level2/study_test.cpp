/*
 * Plays level 2 to chosen points and checks what the player then meets: the view, the frames of
 * props, the items in the bar and what can be tapped. A test that starts deep in the level calls
 * reach and then leaves the route with input of its own. Where a delay matters, the input is given
 * first and wait then moves the clock up to the moment under test.
 */
#include <gmock/gmock.h>

#include "levels/level2/progress.h"
#include "levels/level2/route.h"

namespace level2 {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Study : public testing::Test {
protected:
    void reach(const std::string& name) { walkTo(play, name); }

    // Looks at the view 1 ms before the move is due and again when it is due: for 300 ms, at 299
    // and at 300. The clock ends exactly on the move, so a second call measures from there. The
    // view must not be the target already, or the first check fails.
    void expectMoveAfter(stage::Milliseconds delay, const std::string& view) {
        play.wait(delay - 1ms);
        EXPECT_NE(play.view(), view);
        play.wait(1ms);
        EXPECT_EQ(play.view(), view);
    }

    Play play{2};
};

TEST_F(Study, LeavesSixItemsForTheCellarAndAsksForThreeAdverts) {
    const Route way = route();
    play.playUntil(way, "take the knight");
    play.goHome(way);
    play.take(Item::Knight);

    // ElementsAre wants exactly these item numbers in this order, so a leftover item fails here
    // too.
    EXPECT_THAT(play.bar(), ElementsAre(34, 15, 19, 28, 29, 30));
    EXPECT_EQ(play.adverts(), 3);  // The ceiling, the cobra and the candle.
}

TEST_F(Study, TheCeilingFallsOnceAndOnlyThenIsTheFloorLittered) {
    reach("bring down the ceiling");
    play.select(Item::IronRod);
    play.tap("ceiling");
    expectMoveAfter(300ms, "bg1");
    EXPECT_TRUE(play.shows("roofTile"));

    play.press({"bg1_hit2"});
    EXPECT_EQ(play.view(), "zs2");
    EXPECT_EQ(play.frame("ceiling"), 4);
}

TEST_F(Study, TheCeilingFallsEvenIfThePlayerTurnsAway) {
    reach("bring down the ceiling");
    play.select(Item::IronRod);
    play.tap("ceiling");
    play.press({"bck_btn"});
    EXPECT_TRUE(play.shows("thing3"));
}

TEST_F(Study, TheFloorOffersNothingBeforeItsTime) {
    play.press({"bg1_hit10"});
    for (const char* thing : {"roofTile", "thing3", "thing28"}) EXPECT_FALSE(play.shows(thing)) << thing;

    reach("take the cat's head");
    play.take(Item::CatHead);
    EXPECT_FALSE(play.canTap("carpet"));
    // The carpet is still dead in the view where the head was taken; leaving and coming in again
    // wakes it.
    play.press({"bck_btn", "bg1_hit10"});
    EXPECT_TRUE(play.canTap("carpet"));
}

TEST_F(Study, ALockWaitsForItsClueAndOpensAtOnceBesideTheOtherGod) {
    struct God {
        std::string clueStep;
        std::string god;
        std::string tiles;
        std::vector<int> faces;
        Item clue;
        Item reward;
    };
    const std::vector<God> gods{
        {"read the papyrus", "god1", "sy", {4, 3, 2, 1, 5, 6}, Item::Papyrus, Item::FalconStone},
        {"read the stela", "god2", "sym", {2, 1, 3, 4}, Item::Stela, Item::LeftEye},
    };
    for (const auto& [clueStep, god, tiles, faces, clue, reward] : gods) {
        // Both gods stand on "zs5", and each is worked there on its own copy.
        Play player(2);
        walkTo(player, clueStep);
        player.press({"bg1_hit5"});
        // The right faces go in before the clue is read, and reading it afterwards must not open
        // the lock by itself.
        player.dial(faces, tiles);
        player.open(clue);
        player.closePanels();
        EXPECT_EQ(player.frame(god), 1) << god;

        // One tap per face brings the first tile round to where it was: for "sy", six taps take it
        // from 4 back to 4. The last tap makes the combination right again, now with the clue
        // read, and the view is checked without a wait.
        for (std::size_t turn = 0; turn < faces.size(); ++turn) player.tap(tiles + "1");
        EXPECT_EQ(player.view(), "zs5") << god;
        EXPECT_TRUE(player.canTap("thing" + std::to_string(static_cast<int>(reward)))) << god;
        EXPECT_THAT(player.bar(), Not(Contains(static_cast<int>(clue)))) << god;
    }
}

TEST_F(Study, EachEyeFitsItsOwnSocket) {
    reach("set the left eye");
    // Crossed over, neither eye goes in and both stay in the bar.
    play.use(Item::LeftEye, "cobraRightEye");
    play.use(Item::RightEye, "cobraLeftEye");
    EXPECT_THAT(play.bar(), ElementsAre(7, 10, 11));

    play.use(Item::RightEye, "cobraRightEye");
    play.press({"bck_btn"});
    EXPECT_EQ(play.frame("cobraRightEye"), 2);
    EXPECT_EQ(play.frame("cobra"), 1);
}

TEST_F(Study, AStoneFillsOneSocketAndTheThirdOpensTheMummy) {
    reach("set the first stone");
    play.use(Item::SunStone, "stone3");
    play.press({"stone2"});
    EXPECT_EQ(play.frame("stone2"), 1);
    // The sun stone already fills this socket, so the falcon stone stays in the bar.
    play.use(Item::FalconStone, "stone3");
    EXPECT_THAT(play.bar(), ElementsAre(7, 12));

    play.use(Item::FalconStone, "stone2");
    play.select(Item::CobraStone);
    play.tap("stone1");
    expectMoveAfter(300ms, "zs17");
    EXPECT_TRUE(play.canTap("thing34"));
}

TEST_F(Study, TheUnlockedTrapdoorIsReachedStraightFromTheRoom) {
    reach("unlock the trapdoor");
    play.use(Item::AnkhKey, "basementLock");
    EXPECT_TRUE(play.canTap("basementBg"));
    play.press({"bck_btn"});
    EXPECT_EQ(play.view(), "zs18");

    play.press({"bck_btn", "bg1_hit10"});
    EXPECT_EQ(play.view(), "zs20");
    play.press({"bck_btn"});
    EXPECT_EQ(play.view(), "bg1");
}

TEST_F(Study, TheTrapdoorOpensEvenIfThePlayerTurnsAway) {
    reach("unlock the trapdoor");
    play.select(Item::AnkhKey);
    play.tap("basementLock");
    play.press({"bck_btn", "baseDoor"});
    EXPECT_TRUE(play.canTap("basementBg"));
}

TEST_F(Study, TheWatchOpensAtADragOnceTheClockHasBeenSeen) {
    play.press({"bg1_hit5", "thing14", "bck_btn"});
    play.open(Item::Watch);
    setWatch(play);
    EXPECT_EQ(play.clip("bigStroke").pose().rotation, -90);
    // The sum is 265 degrees, which the clip reports as -95, one full turn less.
    EXPECT_EQ(play.clip("smallStroke").pose().rotation, 120 + 145 - 360);

    play.closePanels();
    play.press({"bg1_hit11"});
    play.open(Item::Watch);
    // The hands were set before the clock was seen, and that does not count later: the watch stays
    // shut until a new drag brings the hand to hit1, and then opens after 500 ms.
    play.drag("bigStroke", "panelMc14.hit2");
    play.settle();
    EXPECT_EQ(play.frame("panelMc14"), 1);

    play.drag("bigStroke", "panelMc14.hit1");
    play.wait(499ms);
    EXPECT_EQ(play.frame("panelMc14"), 1);
    play.wait(1ms);
    EXPECT_TRUE(play.canTap("thing15"));
}

TEST_F(Study, AWireKeepsItsSocketUntilItIsDroppedOnAnotherOrOnTheRack) {
    play.press({"bg1_hit13", "sw", "hit8"});
    const stage::Point home = play.clip("wire1").position();
    // Each drop starts from what the one before left: a socket gives frame 4, a spot off the
    // sockets changes nothing, another socket gives 2 and the rack brings back 1.
    const std::pair<stage::Point, int> drops[] = {
        {play.clip("num29").bounds().centre(), 4},
        {{180, 400}, 4},
        {play.clip("num32").bounds().centre(), 2},
        {play.clip("wiresHits").bounds().centre(), 1},
    };
    for (const auto& [place, frame] : drops) {
        play.drag(play.pointOn("wire1"), place);
        play.settle();
        EXPECT_EQ(play.frame("wire1"), frame);
        EXPECT_EQ(play.frame("lead1"), frame);
        EXPECT_EQ(play.clip("wire1").position(), home);
    }
}

TEST_F(Study, TheFanStartsOnlyWithTheSpareWireOutAndThrowsItsInsetToTheFloor) {
    play.press({"bg1_hit13", "sw", "hit8"});
    // With wire2 in a socket the card's wiring is not enough, and the view stays put even after
    // settling.
    play.drag("wire2", "num32");
    plugWires(play);
    play.settle();
    EXPECT_EQ(play.view(), "zs30");

    play.drag("wire2", "wiresHits");
    expectMoveAfter(300ms, "zs27");
    EXPECT_TRUE(play.shows("fanIron"));
    expectMoveAfter(500ms, "zs28");
    play.press({"thing28", "bck_btn", "bg1_hit13"});
    EXPECT_FALSE(play.canTap("hit8"));
}

TEST_F(Study, TheFanCallsThePlayerBackWhereverTheyHaveTurned) {
    play.press({"bg1_hit13", "sw", "hit8"});
    plugWires(play);
    play.tap("bck_btn");
    expectMoveAfter(300ms, "zs27");
    play.tap("bck_btn");
    expectMoveAfter(500ms, "zs28");
    play.settle();
    EXPECT_EQ(play.view(), "zs28");
}

TEST_F(Study, AWireMayStillBeHeldWhenTheFanStarts) {
    play.press({"bg1_hit13", "sw", "hit8"});
    plugWires(play);
    // Presses on the stage itself so that the wire stays held while the view changes under it.
    // Letting go after that must not stop the second move.
    play.stage().press(play.pointOn("wire2"));
    expectMoveAfter(300ms, "zs27");
    play.stage().move({500, 220});
    play.stage().release({500, 220});
    expectMoveAfter(500ms, "zs28");
}

}  // namespace
}  // namespace level2
