/*
 * Checks the rules of level 1 by following its route, a list of named steps, up to a chosen point
 * and then leaving it. The fixture's helpers walk to a step, perform it, or place an item without
 * letting time pass, so that a test can check a delay to the millisecond. Level1Opening puts three
 * props that open after a delay through the same two tests.
 */
#include <gmock/gmock.h>

#include <array>
#include <stdexcept>

#include "levels/level1/progress.h"
#include "levels/level1/route.h"
#include "levels/playthrough.h"

namespace level1 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Puts the level's route through the shared Playthrough tests too.
INSTANTIATE_TEST_SUITE_P(Level1, Playthrough, testing::Values(route()));

class Level1 : public testing::Test {
protected:
    /// Plays all that comes before a step, and walks to where it is done.
    void reach(const std::string& name) {
        play.playUntil(route(), name);
        walkTo(name);
        // Clears the requests made on the way, adverts included, so that a test counts only what
        // follows.
        play.requests();
    }

    void walkTo(const std::string& name) {
        // The path in via starts from home, so the walk has to as well.
        play.goHome(route());
        play.press(step(name).via);
    }

    void perform(const std::string& name) { play.perform(route(), step(name)); }

    /// Uses an item and lets no time pass.
    void place(Item item, const std::string& target) {
        play.select(item);
        play.tap(target);
    }

    bool holds(Item item) const { return play.level().bar().holds(item); }

    static support::Step step(const std::string& name) {
        for (const auto& each : route().steps) {
            if (each.name == name) return each;
        }
        // A misspelt step name stops the test here instead of letting it check nothing.
        throw std::logic_error("the route has no step " + name);
    }

    support::Play play{1};
};

TEST_F(Level1, AsksForAnAdvertAtFivePlaces) {
    std::vector<std::string> places;
    for (const auto& each : route().steps) {
        play.perform(route(), each);
        // One entry for each advert, so a step that asked twice would appear twice.
        places.insert(places.end(), static_cast<std::size_t>(play.adverts()), each.name);
    }
    EXPECT_THAT(places, ElementsAre("solve the jar lock", "place the stomach", "place the shield",
                                    "place the cat", "place the ankh"));
}

/// The player must see one options button, whichever of the two takes the tap.
TEST_F(Level1, OwnOptionsButtonLiesExactlyUnderTheShells) {
    const auto box = [this](const char* path) {
        // As an array, the four numbers are compared exactly and printed if they differ.
        const stage::Rect bounds = play.clip(path).bounds();
        return std::array{bounds.x, bounds.y, bounds.width, bounds.height};
    };
    EXPECT_EQ(box("optionsMc"), box("options"));
}

TEST_F(Level1, LaterPropsOfferNothingAtTheStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"take the chest", "thing1"},   {"place the crown", "crownHitzz6"}, {"take the paper", "thing11"},
        {"take the shield", "thing12"}, {"take the cat", "thing13"},        {"take the ankh", "thing14"},
    };
    // No step is performed on the way, so each prop is looked for where it would later be, while
    // it must still be out of sight.
    for (const auto& [name, path] : cases) {
        walkTo(name);
        EXPECT_FALSE(play.shows(path)) << name;
    }
}

TEST_F(Level1, JarLockCountsOnlyOnceTheStelaHasBeenSeen) {
    EXPECT_EQ(play.frame("curtain"), 1);
    play.press({"puzHit1"});
    // The right setting, but too early: even after settling, the view stays at the lock.
    setJarLock(play);
    play.settle();
    EXPECT_EQ(play.view(), "zs3");
    play.press({"bck_btn"});
    EXPECT_EQ(play.view(), "zs2") << "the box lies between its lock and the room";

    perform("see the stela");
    EXPECT_EQ(play.frame("curtain"), 2);
    walkTo("solve the jar lock");
    EXPECT_EQ(play.frame("p1"), 1) << "the jars start afresh";
    setJarLock(play);
    // The lock answers after 100 ms; looking at 99 as well shows that it does not answer sooner.
    play.wait(99ms);
    EXPECT_EQ(play.view(), "zs3");
    play.wait(1ms);
    EXPECT_EQ(play.view(), "zs2");
    EXPECT_EQ(play.adverts(), 1);
}

TEST_F(Level1, RoomShowsTheOpenCanopicBoxButGivesNothingFromIt) {
    reach("take the chest");
    // One view back from the open box, the chest can be seen but not taken.
    play.press({"bck_btn"});
    EXPECT_TRUE(play.shows("thing1"));
    EXPECT_FALSE(play.canTap("thing1"));
    EXPECT_FALSE(play.canTap("puzHit1"));
}

TEST_F(Level1, ContainersLeaveTheBarBeforeTheirLastContentEntersIt) {
    reach("take the key");
    EXPECT_THAT(play.bar(), ElementsAre(3, 1, 2, 4));
    EXPECT_FALSE(play.shows("birdJar") || play.shows("crownJar"));
    perform("take the key");
    // 2 has left and 6 stands last.
    EXPECT_THAT(play.bar(), ElementsAre(3, 1, 4, 6));
    for (const char* name :
         {"take the crown", "unlock the chest", "take the lungs", "take the gut", "take the heart"}) {
        perform(name);
    }
    EXPECT_THAT(play.bar(), ElementsAre(3, 1, 5, 7, 9, 10));
    perform("take the stomach");
    // 1 has left from the middle of the bar and 8 has joined at the end, so the bar does not grow
    // with the last content.
    EXPECT_THAT(play.bar(), ElementsAre(3, 5, 7, 9, 10, 8));
}

TEST_F(Level1, ChestOpensInTwoStepsAndItsIconShowsWhatIsLeft) {
    reach("unlock the chest");
    play.open(Item::CanopicChest);
    place(Item::Key, "objPanelMc1");
    // The first step is the lid, which opens 200 ms after the key is used.
    play.wait(199ms);
    EXPECT_EQ(play.frame("objPanelMc1"), 2);
    play.wait(1ms);
    // The second step takes one of the contents and closes the panel. The small chest in the bar
    // must then show thing7 but no longer thing8.
    play.press({"panelMc1.thing8", "closeMc1"});
    EXPECT_EQ(play.frame("obj1"), 3);
    EXPECT_TRUE(play.shows("obj1.thing7"));
    EXPECT_FALSE(play.shows("obj1.thing8"));
}

TEST_F(Level1, OrganNeedsTheBookAndItsOwnDish) {
    reach("read the book");
    // Tried before the book is read, the step must leave the heart in the bar.
    perform("place the heart");
    EXPECT_TRUE(holds(Item::Heart));

    perform("read the book");
    walkTo("place the heart");
    // With the book read, the three wrong dishes must still refuse it.
    for (const char* dish : {"bodyPartsw2", "bodyPartsw4", "bodyPartsw5"}) play.use(Item::Heart, dish);
    EXPECT_TRUE(holds(Item::Heart));
    // The heart is still selected after the refusals, so a tap on its own dish is enough.
    play.press({"bodyPartsw3", "bck_btn"});
    EXPECT_FALSE(holds(Item::Heart));
    // The mummy in the outer view has its own copy of the dish, which must show the heart too.
    EXPECT_EQ(play.frame("mummy.bodyPartsw3"), 2);
}

TEST_F(Level1, FourthOrganOpensTheMummyBoxAndUsesUpTheBook) {
    reach("place the stomach");
    place(Item::Stomach, "bodyPartsw2");
    // At 99 ms the dishes are still in view; at 100 the level itself goes back to the mummy.
    play.wait(99ms);
    EXPECT_EQ(play.view(), "zs5");
    play.wait(1ms);
    EXPECT_EQ(play.view(), "bg1");
    EXPECT_EQ(play.frame("mummy"), 2);
    // Of the items carried so far only 5 is left, so the book has gone along with the organ.
    EXPECT_THAT(play.bar(), ElementsAre(5));
}

TEST_F(Level1, MummyBoxOpensThoughTheBodyIsLeftAtOnce) {
    reach("place the stomach");
    place(Item::Stomach, "bodyPartsw2");
    // On to the coffin, where no dish shows: the box opens by the flags alone.
    play.tap("bck_btn");
    play.press({"bg1_hit6"});
    ASSERT_EQ(play.view(), "bg1");
    EXPECT_EQ(play.frame("mummy"), 2);
    // Leaving early must neither lose the advert nor ask for it twice.
    EXPECT_EQ(play.adverts(), 1);
}

TEST_F(Level1, GridNeedsThePaperAndTheShieldNeedsTheGrid) {
    reach("unfold the paper");
    // Done without the paper unfolded, so the shield is refused and both items stay.
    perform("solve the grid");
    play.use(Item::Shield, "shieldHitz7");
    EXPECT_THAT(play.bar(), ElementsAre(11, 12));

    // The grid was set above, yet unfolding the paper now does not solve it by itself.
    play.open(Item::CluePaper);
    play.press({"cluePaper", "closeMc11"});
    EXPECT_TRUE(holds(Item::CluePaper)) << "only a tap on a tile runs the test";
    setGrid(play);
    play.wait(199ms);
    EXPECT_EQ(play.frame("shieldBars"), 1);
    play.wait(1ms);
    EXPECT_EQ(play.frame("shieldBars"), 2);
    // Solving the grid uses up the paper, 11, and leaves the shield, 12.
    EXPECT_THAT(play.bar(), ElementsAre(12));
    play.tap("clue11");
    EXPECT_EQ(play.frame("clue11"), 2) << "a solved tile turns no more";
}

TEST_F(Level1, SolvedGridStaysSolvedInEveryView) {
    reach("place the shield");
    EXPECT_FALSE(play.canTap("clue11"));
    // The views on the way back from the grid to the room, each with its own picture of the tiles.
    for (const char* view : {"zs9", "zs8", "bg2"}) {
        ASSERT_EQ(play.view(), view);
        EXPECT_EQ(play.frame("clue11"), 2) << view;
        EXPECT_EQ(play.frame("clue44"), 3) << view;
        EXPECT_EQ(play.frame("treasureBox"), 1) << view;
        // Moves on to the next view in the list; the last one need not have a way back.
        if (play.canTap("bck_btn")) play.tap("bck_btn");
    }
}

/// A prop that opens a moment after an item is placed on it.
struct Opening {
    std::string step;
    Item item;
    std::string target;
    std::string prop;
    stage::Milliseconds delay;
    std::string reward;
};

// Lets GoogleTest name a failing case by its step instead of printing raw bytes.
std::ostream& operator<<(std::ostream& out, const Opening& opening) {
    return out << opening.step;
}

class Level1Opening : public Level1, public testing::WithParamInterface<Opening> {
protected:
    // Both tests begin at the moment of placing, with none of the delay used up.
    void SetUp() override {
        reach(GetParam().step);
        place(GetParam().item, GetParam().target);
    }
};

INSTANTIATE_TEST_SUITE_P(
    Props, Level1Opening,
    testing::Values(Opening{"place the crown", Item::Crown, "crownHitzz6", "mummy2", 200ms, "thing11"},
                    Opening{"place the shield", Item::Shield, "shieldHitz7", "treasureBox", 300ms, "thing13"},
                    Opening{"place the cat", Item::Cat, "artifacts", "tBox", 300ms, "thing14"}));

TEST_P(Level1Opening, ShowsTheItemInPlaceAndThenTheReward) {
    // One millisecond early, the item already lies in place while the prop is still shut.
    play.wait(GetParam().delay - 1ms);
    EXPECT_EQ(play.frame(GetParam().target), 2);
    EXPECT_EQ(play.frame(GetParam().prop), 1);
    play.wait(1ms);
    EXPECT_TRUE(play.canTap(GetParam().reward));
}

TEST_P(Level1Opening, LosesNothingIfItsViewIsLeftAtOnce) {
    // Going back cuts the delay short, and the prop must already be open in the view behind.
    play.press({"bck_btn"});
    EXPECT_EQ(play.frame(GetParam().prop), 2);
    EXPECT_TRUE(play.shows(GetParam().reward));
}

TEST_F(Level1, EndScoresAtTheDoorAndStoresASecondLater) {
    reach("place the ankh");
    while (play.shell().seconds(1) < 300) play.wait(10ms);
    // Placed with the clock at 300 seconds, which fixes the numbers expected below.
    place(Item::Ankh, "finalClue");
    // The door opens after 300 ms, and until then the player can still go back.
    play.wait(299ms);
    EXPECT_TRUE(play.canTap("bck_btn"));
    EXPECT_FALSE(play.shows("options") || play.shows("optionsMc"))
        << "the ankh leaves no way out of the level";
    play.wait(1ms);
    EXPECT_EQ(play.frame("finalDoor"), 2);
    EXPECT_TRUE(play.reachable().empty()) << "nothing leads away before the level is stored";

    // Storing comes a full second after the door, so at 999 ms the store must still be empty.
    play.wait(999ms);
    EXPECT_EQ(play.store().get("gameScore1"), std::nullopt);
    play.wait(1ms);
    // The score uses the clock as the door opened, 5'000'000 / 300 = 16666, while the stored time
    // has run on to 301.
    EXPECT_EQ(play.store().get("gameScore1"), 16666);
    EXPECT_EQ(play.store().get("timeCount1"), 301);

    // The level page follows 2800 ms after storing, 3800 ms after the door.
    play.wait(2799ms);
    EXPECT_TRUE(play.playing());
    play.wait(1ms);
    EXPECT_EQ(play.page(), "levelpage");
    EXPECT_EQ(play.shell().seconds(1), 301);
}

TEST_F(Level1, DoorLeftAtOnceOpensOnThePlayersReturn) {
    reach("place the ankh");
    place(Item::Ankh, "finalClue");
    play.tap("bck_btn");
    // Long enough for the whole ending, which must not run while the player is elsewhere.
    play.wait(10s);
    ASSERT_EQ(play.view(), "bg2");
    EXPECT_EQ(play.frame("finalClue"), 2);

    // The return opens the door at once and shuts the way back.
    play.tap("bg2_hit3");
    EXPECT_EQ(play.frame("finalDoor"), 2);
    EXPECT_FALSE(play.canTap("bck_btn"));
    // The same 1000 + 2800 ms as in the test above, now counted from the return.
    play.wait(3800ms);
    EXPECT_EQ(play.page(), "levelpage");
    EXPECT_EQ(play.adverts(), 1);
}

}  // namespace
}  // namespace level1
