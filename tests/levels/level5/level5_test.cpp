/*
 * Plays level 5 from the level select and checks its milestones, delays and the order in which
 * things may be done. The fixture plays route() up to a named step, with chosen steps left out,
 * and walks to the place of that step, where the test takes over. Many tests then go against the
 * route's order, by trying a lock before its clue, leaving a view too early or using two items in
 * quick succession. Waits are split around a limit, such as 899ms and 1ms, so that a delay can be
 * neither shorter nor longer.
 */
#include <algorithm>
#include <map>

#include "levels/level5/progress.h"
#include "levels/level5/route.h"
#include "levels/playthrough.h"

namespace level5 {
namespace {

using namespace support;

INSTANTIATE_TEST_SUITE_P(Level5, Playthrough, testing::Values(route()));

class Level5 : public testing::Test {
protected:
    // Enters the level through the level select, as a player does. The same choice is made again
    // by the test that abandons a play and starts another.
    Level5() {
        play.reachLevelSelect();
        play.choose(5);
        play.requests();
    }

    /// Plays the route as far as a step, leaving some out, and goes to where that step is done.
    void arriveFor(const std::string& name, const std::vector<std::string>& without = {}) {
        // Only the playing uses the shortened copy. The walk and perform() use the full route, so
        // a test can still go to a step that it has left out, or do it later.
        Route shortened = route_;
        std::erase_if(shortened.steps,
                      [&](const Step& each) { return std::ranges::count(without, each.name) > 0; });
        play.playUntil(shortened, name);
        walkTo(name);
    }

    // Goes home first, since a step's taps start from there. The step itself is not done.
    void walkTo(const std::string& name) {
        play.goHome(route_);
        play.press(step(name).via);
        play.requests();
    }

    void perform(const std::string& name) { play.perform(route_, step(name)); }
    bool holds(Item item) const { return play.level().bar().holds(item); }

    // Lets no time pass, so a test can count a delay from the tap itself.
    void use(Item item, const std::string& target) {
        play.select(item);
        play.tap(target);
    }

    /// Leaves the level at the moment when it turns to the crypt.
    void wakeMummy() {
        arriveFor("give the eye");
        use(Item::Eye, "hitobj12");
        play.wait(300ms);
        // A failed ASSERT leaves just this helper, and the calling test goes on from there.
        ASSERT_EQ(play.view(), "s1");
    }

    Play play;

private:
    // The reference points into the fixture's own route and stays valid for the whole test. A name
    // that does not exist is not caught.
    const Step& step(const std::string& name) const {
        return *std::ranges::find(route_.steps, name, &Step::name);
    }

    Route route_ = route();
};

TEST_F(Level5, AsksForAdvertsAtItsMilestonesAndSpendsEveryItem) {
    std::map<std::string, int> adverts;
    const Route whole = route();
    for (const Step& step : whole.steps) {
        // Tells the last step by its address, which works because the loop walks the named route
        // by reference. The bar has to be empty before that step is done.
        if (&step == &whole.steps.back()) {
            EXPECT_EQ(play.bar(), std::vector<int>{});
        }
        play.perform(whole, step);
        // Steps that ask for no advert are not entered, so an unexpected one shows up as an extra
        // entry in the comparison.
        if (const int count = play.adverts()) adverts[step.name] = count;
    }
    const std::map<std::string, int> expected{{"open the lotus lock", 1},
                                              {"unlock the chest", 1},
                                              {"solve the honeycomb", 1},
                                              {"fit the cog", 1},
                                              {"open the door", 1},
                                              {"open the scarab lock", 1},
                                              {"open the pyramid lock", 1},
                                              {"open the diamond lock", 1},
                                              {"give the diamond", 1},
                                              {"set the clocks", 2},
                                              {"give the eye", 1},
                                              {"place the last star", 1},
                                              {"fit the oar", 1}};
    EXPECT_EQ(adverts, expected);
}

TEST_F(Level5, RaisingTheGateScoresTheLevelAndOpensTheLast) {
    arriveFor("raise the gate");
    play.tap("escape1");
    EXPECT_FALSE(play.shows("backbtn"));
    EXPECT_FALSE(play.shows("options"));
    // The score is stored 400ms after the tap, and the page changes after another 2800ms, 3200ms
    // in all.
    play.wait(399ms);
    EXPECT_FALSE(play.store().get("gameScore5"));
    play.wait(1ms);
    EXPECT_TRUE(play.store().get("gameScore5"));
    EXPECT_EQ(play.store().get("selectCnt"), 6);
    play.wait(2800ms);
    EXPECT_EQ(play.page(), "levelpage");
}

TEST_F(Level5, TheBarqueStaysOutOnTheRiverOnceItHasSailed) {
    arriveFor("pull the oar");
    EXPECT_EQ(play.frame("berth"), 1);
    play.press({"boathand", "hitk6"});
    EXPECT_EQ(play.frame("berth"), 2);
    EXPECT_EQ(play.frame("boat1.boat2"), 4);
    play.press({"backbtn"});
    EXPECT_EQ(play.frame("boat1"), 4);
    EXPECT_TRUE(play.canTap("zoomship"));
}

TEST_F(Level5, AWallClueIsUncoveredInItsRoomOnlyOnceItCountsAsSeen) {
    EXPECT_EQ(play.frame("curtain"), 1);
    play.press({"hit8", "backbtn"});
    EXPECT_EQ(play.frame("curtain"), 2);
    // Arriving at the stela is enough to count as seeing it: nothing more is done there, and its
    // copy is on frame 2 at the end.
    arriveFor("read the stela");
    play.press({"backbtn", "blue3"});
    EXPECT_EQ(play.frame("mural"), 1);
    play.press({"hitj4", "backbtn"});
    EXPECT_EQ(play.frame("mural"), 2);
    play.press({"blue2"});
    EXPECT_EQ(play.frame("stela"), 2);
}

TEST_F(Level5, TheTorchIsBackInItsSlotWhenTheCandleHasMelted) {
    perform("take the torch");
    perform("take the cog");
    EXPECT_EQ(play.frame("mann"), 2);
    walkTo("light the candle");
    use(Item::Torch, "hitobj1");
    // The torch is away for 900ms. It returns ahead of the cog, which was taken after it, so the
    // bar reads 1, 3 and not 3, 1.
    play.wait(899ms);
    EXPECT_FALSE(play.shows("obj1"));
    play.wait(1ms);
    EXPECT_TRUE(play.canTap("obj1"));
    EXPECT_EQ(play.bar(), (std::vector{1, 3}));
}

TEST_F(Level5, TheTorchTheCogAndThePlateLeadFromWhereverTheyAreDrawnLargeToWhereTheyAreTaken) {
    expectLeadsUntilDone(play, route(),
                         {{"hit10", "s17", "torchzoom", "s5", "take the torch"},
                          {"hit10", "s17", "cogzoom", "s3", "take the cog"},
                          {"hit12", "s27", "torchzoom", "s5", "take the torch"},
                          {"hit14", "s34", "torchzoom", "s5", "take the torch"},
                          {"hit7", "s9", "object4", "s4", "take the plate"}});
}

// Six even frames of 500ms each make the three seconds. The blocker stays up throughout and goes
// when frame 13 is reached.
TEST_F(Level5, TheShuttersRiseOnEvenFramesOverThreeSeconds) {
    arriveFor("lift the shutters");
    use(Item::Lotus, "hitobj4");
    for (const int frame : {2, 4, 6, 8, 10, 12}) {
        EXPECT_EQ(play.frame("symbolcup"), frame);
        EXPECT_TRUE(play.shows("stop_mc"));
        play.wait(500ms);
    }
    EXPECT_EQ(play.frame("symbolcup"), 13);
    EXPECT_FALSE(play.shows("stop_mc"));
}

TEST_F(Level5, TheHoneycombStillOpensWhenItsPanelIsClosedAtOnce) {
    arriveFor("solve the honeycomb");
    play.open(Item::HoneycombBox);
    play.turn({"z1", "z2", "z3", "z4", "z5", "z6", "z7", "z8", "z9", "z10", "z11", "z12", "z13"},
              {7, 12, 13, 8, 6, 2, 1, 5, 3, 11, 4, 9, 10});
    // Closes the panel with no wait after the last turn, so the box has to finish opening while it
    // is out of sight.
    play.tap("close1");
    play.wait(1s);
    EXPECT_EQ(play.frame("obj6"), 3);
    play.open(Item::HoneycombBox);
    EXPECT_TRUE(play.canTap("object7"));
}

TEST_F(Level5, TheWindlassWaitsForTheCog) {
    arriveFor("turn the crank", {"turn the cog"});
    play.press({"handrotate"});
    EXPECT_EQ(play.frame("handlefix"), 2);
}

// Both locks are given their right solutions too early. The thirteen numbers are the ones that
// solve the honeycomb in the test above, so it is the missing clue that keeps it shut.
TEST_F(Level5, TheGallerysLocksIgnoreTheirSolutionsUntilTheirCluesAreSeen) {
    perform("open the lotus lock");
    EXPECT_EQ(play.view(), "s7");

    arriveFor("lift its lid");
    perform("lift its lid");
    play.dial({7, 12, 13, 8, 6, 2, 1, 5, 3, 11, 4, 9, 10});
    EXPECT_EQ(play.frame("panel1_mc.puzbox"), 2);
    EXPECT_EQ(play.adverts(), 0);
}

// Each perform() enters the lock's real solution, so a view that stays at s42 or s44 means that
// the lock has ignored it.
TEST_F(Level5, TheCryptsLocksWaitForTheStelaButTheDiamondLockForNothing) {
    arriveFor("take the knife", {"read the stela"});
    perform("open the scarab lock");
    EXPECT_EQ(play.view(), "s42");
    perform("open the pyramid lock");
    EXPECT_EQ(play.view(), "s44");
    perform("open the diamond lock");
    EXPECT_EQ(play.view(), "s26");
    EXPECT_FALSE(play.canTap("hita5"));
}

TEST_F(Level5, AClueTakenAfterItsLockIsOpenStaysInTheBar) {
    arriveFor("take the tally sticks", {"take the scroll", "read the scroll"});
    perform("take the scroll");
    perform("read the scroll");
    play.closePanels();
    EXPECT_TRUE(holds(Item::Scroll));
    EXPECT_EQ(play.frame("obj14"), 2);
}

// The knocks made before the tablet is read still count towards the visit. After reading, four
// more are the fifth to the eighth, and nothing opens. Walking back in starts the count again, so
// three are too few and the next one opens the hands and uses up the tablet.
TEST_F(Level5, OnlyTheFourthKnockOfAVisitOpensTheHandsAndOnlyOnceTheTabletIsRead) {
    arriveFor("knock", {"read the tablet"});
    knock(play, 4);
    play.open(Item::Tablet);
    play.press({"cluesg", "close4"});
    knock(play, 4);
    EXPECT_EQ(play.frame("manhand1"), 1);

    walkTo("knock");
    knock(play, 3);
    EXPECT_EQ(play.frame("manhand1"), 1);
    knock(play, 1);
    EXPECT_EQ(play.frame("manhand1"), 3);
    EXPECT_FALSE(holds(Item::Tablet));
}

// Zone 4 is the right one for clock 1. Until the mural is seen the clock shows other zones, such
// as 2, but falls back to frame 1 on its own.
TEST_F(Level5, AClockShowsAnyZoneButItsOwnUntilTheMuralIsSeen) {
    arriveFor("set the clocks", {"read the mural"});
    setClock(play, 1, 2);
    EXPECT_EQ(play.frame("puzzleda1.z1"), 2);
    setClock(play, 1, 4);
    EXPECT_EQ(play.frame("puzzleda1.z1"), 1);
    EXPECT_EQ(play.adverts(), 0);
}

TEST_F(Level5, ClocksStayOpenBetweenVisitsUnlessLeftAtOnce) {
    arriveFor("set the clocks");
    // The right zones are 4, 3, 1 and 2 for clocks 1 to 4. Clock 3 is tried on a wrong zone first,
    // which must not hinder it afterwards.
    setClock(play, 1, 4);
    setClock(play, 4, 2);
    setClock(play, 3, 4);
    setClock(play, 3, 1);
    play.wait(300ms);
    setClock(play, 2, 3);
    // Clock 2 is left at once, without the 300ms that the others had. So it alone has to be set
    // again on the next visit, and then completes the four.
    play.press({"backbtn"});
    EXPECT_EQ(play.frame("steelfix"), 3);
    EXPECT_EQ(play.adverts(), 2);

    play.press({"zoomround"});
    setClock(play, 2, 3);
    play.wait(299ms);
    EXPECT_EQ(play.adverts(), 0);
    play.wait(1ms);
    EXPECT_EQ(play.view(), "s33");
    EXPECT_EQ(play.adverts(), 1);
    EXPECT_TRUE(play.canTap("object20"));
}

// Each star looks at the board 300ms after it is placed. The second follows the first by 100ms, so
// the first look, at 300ms, already finds the board full, and the second look, at 400ms, finds it
// full again. That gives two advert requests where placing the stars one by one gives one.
TEST_F(Level5, TwoStarsPlacedTogetherBothFindTheBoardFull) {
    arriveFor("place the last star", {"place a third star"});
    play.open(Item::StarBoard);
    play.select(Item::RamStar);
    play.tap("hitobj20");
    play.wait(100ms);
    play.select(Item::PedestalStar);
    play.tap("hitobj21");
    play.wait(199ms);
    EXPECT_EQ(play.frame("stars"), 1);
    play.wait(1ms);
    EXPECT_EQ(play.frame("stars"), 2);
    play.wait(100ms);
    EXPECT_EQ(play.adverts(), 2);
}

TEST_F(Level5, TheMummyHoldsTheCryptUntilItIsBurnt) {
    wakeMummy();
    play.wait(599ms);
    EXPECT_FALSE(play.shows("mummyss"));
    play.wait(3s);
    EXPECT_FALSE(play.shows("toys"));
    EXPECT_FALSE(play.canTap("blue1"));
    // Another item used on the mummy must neither open its panel nor end the attack. The torch
    // does end it, and is used up, with the way out free again 800ms later.
    use(Item::RedBox, "hitobj17");
    EXPECT_FALSE(play.level().panelOpen());
    EXPECT_LT(play.frame("mummyss"), 29);

    use(Item::Torch, "hitobj17");
    EXPECT_FALSE(holds(Item::Torch));
    play.wait(799ms);
    EXPECT_FALSE(play.canTap("blue1"));
    play.wait(1ms);
    EXPECT_FALSE(play.shows("escapemummy"));
    EXPECT_FALSE(play.shows("obj1"));
    EXPECT_TRUE(play.canTap("mum"));
}

// The eye and the plate are both needed, in either order. With the plate missing the eye leaves
// the view at s34, and fitting the plate then brings the attack after 900ms, with the blocker up
// until it begins.
TEST_F(Level5, WithTheEyeGivenFirstThePlateBringsTheAttackAtOnce) {
    arriveFor("give the eye", {"fit the plate"});
    play.use(Item::Eye, "hitobj12");
    EXPECT_EQ(play.view(), "s34");
    walkTo("fit the plate");
    use(Item::Plate, "hitobj7");
    play.wait(899ms);
    EXPECT_TRUE(play.shows("stop_mc"));
    play.wait(1ms);
    EXPECT_TRUE(play.canTap("hitobj17"));
    EXPECT_FALSE(play.shows("toys"));
}

TEST_F(Level5, AnAttackThatIsWalkedAwayFromLeavesPanelsFreeAndStartsAgain) {
    wakeMummy();
    play.open(Item::RedBox);
    // Closing a panel lowers the blocker that the attack had put up, which is what lets blue1 be
    // pressed below.
    play.press({"close5"});
    play.wait(1s);
    play.press({"blue1"});
    play.open(Item::RedBox);
    EXPECT_TRUE(play.level().panelOpen());

    play.press({"close5", "hit10", "secndclick"});
    EXPECT_TRUE(play.canTap("hitobj17"));
}

TEST_F(Level5, APanelOpenedAsTheMummyFleesKeepsItsBlocker) {
    wakeMummy();
    play.wait(1s);
    use(Item::Torch, "hitobj17");
    // The panel is opened while the mummy is still on its way out. The end of its flight must not
    // take away the blocker that now belongs to the panel, so blue1 stays dead until the panel is
    // closed.
    play.wait(300ms);
    play.open(Item::RedBox);
    EXPECT_EQ(play.frame("mummy"), 9);
    EXPECT_FALSE(play.canTap("blue1"));
    play.press({"close5"});
    EXPECT_TRUE(play.canTap("blue1"));
}

// Leaves in the middle of the attack and starts the level afresh. Had anything of the old attack
// carried over, the box's panel could not be worked freely in the new play.
TEST_F(Level5, AnAbandonedAttackDoesNotReachTheNextPlay) {
    wakeMummy();
    play.wait(1s);
    play.press({"options"});
    play.tap("levelSelectBtn");
    play.wait(1s);
    play.choose(5);
    arriveFor("lift its lid");
    play.open(Item::HoneycombBox);
    EXPECT_TRUE(play.canTap("woodbox"));
}

}  // namespace
}  // namespace level5
