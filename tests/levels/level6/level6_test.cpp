/*
 * Checks level 6 both through the shared playthrough tests and through a fixture that drives the
 * game by hand. Most tests here play the route up to a named step, then leave it to try other
 * orders, early codes, half-finished views or exact times, and read back frames, visibility and
 * the bar. Step names are plain strings that must match those in the route. Where a time matters,
 * a test uses bare taps and explicit waits, one ending a millisecond before the change and one
 * reaching it.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "levels/level6/progress.h"
#include "levels/level6/route.h"
#include "levels/playthrough.h"

namespace level6 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// One value means that each shared test runs once, with this level's route.
INSTANTIATE_TEST_SUITE_P(Level6, Playthrough, testing::Values(route()));

// Is itself a Play, so tests call its methods directly. Each test gets a new fixture and so a new
// game, with nothing carried over.
class Treasury : public testing::Test, protected support::Play {
protected:
    Treasury() : Play(6) {}

    /// Stands in the room, about to take that step, with no advert noted.
    void reach(const std::string& step) {
        playUntil(route(), step);
        goHome(route());
        // Called only for its effect: what was asked for on the way here is forgotten, so a later
        // count starts at this step.
        requests();
    }

    bool holds(Item item) const { return level().bar().holds(item); }

    // Lists the faces in the order z1 to z9, so two lists are equal only if each square shows the
    // same face.
    std::vector<int> squares() const {
        std::vector<int> faces;
        for (int n = 1; n <= 9; ++n) faces.push_back(frame("z" + std::to_string(n)));
        return faces;
    }
};

TEST_F(Treasury, AsksForAdvertsOnlyAtItsMilestonesAndSpendsEveryItem) {
    std::vector<std::string> advertised;
    for (const auto& step : route().steps) {
        perform(route(), step);
        // Adds the step's name once for each advert it asked for. A step that asks for none adds
        // nothing, and one that asks twice would appear twice and fail the match below, which also
        // fixes the order.
        advertised.insert(advertised.end(), static_cast<std::size_t>(adverts()), step.name);
    }
    EXPECT_THAT(advertised,
                ElementsAre("break the jar", "open the casket", "open the slab", "set the fourth stone",
                            "raise the cage", "win the game", "unlock the chest", "set the scarab",
                            "open the star", "set the sun"));
    EXPECT_THAT(bar(), IsEmpty());
}

TEST_F(Treasury, TheBackButtonGivesTheHammerThatWasLeftByTheFire) {
    reach("light the fire");
    // Leaving and coming back before the fire is lit must give nothing: the bar still holds the
    // torch alone, as 1. Once it is lit, the same way out brings the hammer, as 2, and the torch
    // is spent.
    press({"hit4", "backbtn", "hit4"});
    EXPECT_THAT(bar(), ElementsAre(1));

    use(Item::Torch, "hitobj1");
    press({"backbtn", "hit4"});
    EXPECT_FALSE(shows("object2"));
    press({"backbtn"});
    EXPECT_THAT(bar(), ElementsAre(2));
}

// Strikes the plaster first and the jar second, the reverse of the route, so the hammer's end must
// depend on the number of blows and not on which target comes last.
TEST_F(Treasury, TheHammerLastsForTwoBlowsAndTheJarKeepsThePlayerUntilThePapyrusIsTaken) {
    reach("break the jar");
    press({"hit7"});
    use(Item::Hammer, "hitobj3");
    EXPECT_TRUE(holds(Item::Hammer));

    press({"backbtn", "hit5"});
    use(Item::Hammer, "hitobj2");
    EXPECT_FALSE(holds(Item::Hammer));
    EXPECT_FALSE(canTap("backbtn"));

    take(Item::Papyrus);
    press({"backbtn", "hit5"});
    EXPECT_EQ(frame("pots"), 4);
}

TEST_F(Treasury, NoLockOpensBeforeItsClueIsWithinReach) {
    // Kept in a local because the search gives an iterator into the list, which must outlive the
    // search.
    const std::vector<support::Step> steps = route().steps;
    for (const auto& [name, view] :
         {std::pair{"open the casket", "s7"}, {"open the slab", "s13"}, {"open the star", "s23"}}) {
        // Done in a new game, where the codes are right but the clues have not been reached. The
        // view staying at the lock shows that it did not open.
        perform(route(), *std::ranges::find(steps, name, &support::Step::name));
        // The loop's own variable hides the method of the same name, hence the explicit this.
        EXPECT_EQ(this->view(), view);
    }
    EXPECT_EQ(adverts(), 0);

    reach("read the stela");
    press({"hit15", "hita3"});
    // The same code that wins the game in the route. Here it comes just before the stela is read,
    // so the view must stay.
    dial({1, 4, 9, 8, 7, 6, 3, 5, 2});
    EXPECT_EQ(view(), "s19");
}

TEST_F(Treasury, TheWallsAndTheGrilleKeepTapsFromWhatTheyCover) {
    for (const char* covered : {"hitobj15", "hit12", "hit13"}) EXPECT_FALSE(canTap(covered)) << covered;
    press({"hit15", "hita3"});
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(canTap("z" + std::to_string(n))) << n;
}

// Stops after the star has been pressed, so the results of earlier steps must show in views where
// they were not carried out.
TEST_F(Treasury, TheNeighbouringViewsShowTheAlcoveAndTheDoorAsTheyWereLeft) {
    reach("set the sun");
    press({"hit7"});
    EXPECT_FALSE(shows("wall2"));
    EXPECT_EQ(frame("chaincup"), 3);
    for (const char* stone : {"z1", "z2", "z3", "z4"}) EXPECT_EQ(frame(stone), 6) << stone;

    press({"backbtn", "hit9"});
    EXPECT_FALSE(shows("wall1"));
    EXPECT_EQ(frame("starpuz.button1"), 3);
}

// The slab's lock has a lead from each of two views, both ended by one step. The leads are thus
// tried three times: at the start, after the torch is taken and after the slab is opened.
TEST_F(Treasury, TheTorchAndTheSlabsLockLeadFromBesideThemToWhereTheyAreWorkedUntilDone) {
    expectLeadsUntilDone(*this, route(),
                         {{"hit9", "s11", "torchzoom", "s1", "take the torch"},
                          {"hit9", "s11", "slabzoom", "s13", "open the slab"},
                          {"hit7", "s8", "slabzoom", "s13", "open the slab"}});
}

TEST_F(Treasury, TheFanAndTheVeilStayAsideOnceTheirCluesHaveBeenSeen) {
    for (const auto& [cover, hotSpot] : {std::pair{"chartFan", "hit2"}, {"stelaVeil", "hit14"}}) {
        EXPECT_EQ(frame(cover), 1) << cover;
        // The close-up shows the clue uncovered too, from the first look on.
        press({hotSpot});
        EXPECT_EQ(frame(cover), 2) << cover;
        press({"backbtn"});
        EXPECT_EQ(frame(cover), 2) << cover;
    }
}

// Four taps give four looks, and every deal must differ from the rest. Nine faces have 362,880
// orders, so a repeat by chance would be rare.
TEST_F(Treasury, TheSquaresAreDealtAfreshAtEachLook) {
    std::set<std::vector<int>> deals;
    for (const char* way : {"hit15", "hita3", "backbtn", "hita3"}) {
        press({way});
        EXPECT_THAT(squares(), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
        deals.insert(squares());
    }
    EXPECT_EQ(deals.size(), 4U);
}

// The step before this one in the route has already read and closed the papyrus, so frame 1 on
// opening proves that it rolled up again.
TEST_F(Treasury, ThePapyrusRollsUpAtEachCloseAndCanBeReadAgain) {
    reach("open the casket");
    open(Item::Papyrus);
    EXPECT_EQ(frame("keys"), 1);
    press({"keys1"});
    EXPECT_EQ(frame("keys"), 2);
}

// Each entry gives the icon and the frame it must show after that step. The names must match steps
// of the route, as an entry that matches none is never looked up.
TEST_F(Treasury, AnItemLookedIntoShowsWhatWasDoneInsideItUntilWhatItHeldIsTaken) {
    // The route closes each of these panels between the deed and the taking.
    const std::map<std::string, std::pair<std::string, int>> looks{
        {"fit the hilt", {"obj5", 3}},
        {"unlock the chest", {"obj10", 4}},
        {"open the cartouche", {"obj11", 2}},
        {"crown the pyramid", {"obj14", 2}},
    };
    for (const auto& step : route().steps) {
        perform(route(), step);
        const auto look = looks.find(step.name);
        if (look == looks.end()) continue;
        goHome(route());
        const auto& [icon, face] = look->second;
        EXPECT_TRUE(shows(icon)) << step.name;
        EXPECT_EQ(frame(icon), face) << step.name;
    }
}

TEST_F(Treasury, TheStonesComeBackAfterEachSettingButTheLast) {
    reach("set the third stone");
    press({"hit12"});
    select(Item::Stones);
    tap("hitobj12");
    // The icon is away and the blocker up until 1200 ms after the tap; the next tap on obj7 relies
    // on its return at that moment.
    wait(1199ms);
    EXPECT_FALSE(shows("obj7"));
    EXPECT_TRUE(shows("stop_mc"));
    wait(1ms);

    tap("obj7");
    tap("hitobj11");
    // The last setting runs differently: object8 appears after 500 ms, the stones do not come
    // back, and only this setting asks for an advert.
    wait(499ms);
    EXPECT_FALSE(shows("object8"));
    wait(1ms);
    EXPECT_TRUE(canTap("object8"));
    wait(1s);
    EXPECT_FALSE(holds(Item::Stones));
    EXPECT_FALSE(shows("obj7"));
    EXPECT_EQ(adverts(), 1);
}

TEST_F(Treasury, TheStonesIconKeepsOnlyTheStonesNotYetSet) {
    reach("set the first stone");
    press({"hit12"});
    EXPECT_EQ(frame("obj7"), 1);
    // Out of the route's order, so that the icon must follow which jars are filled and not how many.
    for (const auto& [setting, icon] : {std::pair{"hitobj11", 5}, {"hitobj9", 6}, {"hitobj12", 14}}) {
        use(Item::Stones, setting);
        wait(1200ms);
        EXPECT_TRUE(shows("obj7")) << setting;
        EXPECT_EQ(frame("obj7"), icon) << setting;
    }
}

TEST_F(Treasury, TheShrineAnswersFromTheRoomAndItsViewsLeadBackToIt) {
    reach("open the coffin");
    for (const auto& [way, seen] : {std::pair{"zoomboxs", "s12"}, {"zoombox3", "s22"}}) {
        // The coffin is tapped only while it still answers, so that the second time round can
        // start from the room in the same way as the first.
        if (canTap("zoombox1")) tap("zoombox1");
        press({way});
        EXPECT_EQ(view(), seen);
        press({"backbtn"});
        EXPECT_EQ(view(), "s11");
        press({"backbtn"});
    }
}

// Taps the star without first going to its close-up. Everything changes together at 200 ms, and
// not at 199.
TEST_F(Treasury, TheStarLiftsThePortcullisWhenPressedFromTheRoom) {
    reach("press the star");
    tap("buttons");
    wait(199ms);
    EXPECT_TRUE(shows("wall1"));
    wait(1ms);
    EXPECT_FALSE(shows("wall1"));
    EXPECT_FALSE(shows("jet1"));
    EXPECT_EQ(frame("button1"), 3);
}

TEST_F(Treasury, TheDoorFinishesOpeningUnwatchedAndTheWayOutEndsTheGameWithoutStoringAnything) {
    reach("open the door");
    tap("villclick");
    // Leaves at once, while the door is still moving; the other view must already show it at its
    // final frame.
    tap("hit9");
    EXPECT_EQ(frame("vill"), 7);
    EXPECT_FALSE(canTap("escape1"));
    tap("backbtn");

    tap("escape1");
    EXPECT_FALSE(shows("options"));
    wait(400ms);
    const int seconds = shell().seconds(6);
    // With the 400 ms before it and the 1 ms after it, this puts the end of the game at 3200 ms
    // after the tap. The clock must not have moved since it was read.
    wait(2799ms);
    EXPECT_TRUE(playing());
    wait(1ms);
    EXPECT_EQ(page(), "escapepage");
    EXPECT_EQ(shell().seconds(6), seconds);
    EXPECT_FALSE(store().get("timeCount6"));
}

}  // namespace
}  // namespace level6
