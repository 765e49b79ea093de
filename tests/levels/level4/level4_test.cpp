/*
 * Plays level 4 through the support::Play driver and checks views, clip frames, adverts and the
 * item bar, many of them against exact waits. Most tests take route(), drop the steps they want
 * left undone, play it up to a named step, walk to where that step is done and then act by hand.
 * Steps are found by name, so the strings here have to match those in route(). Helpers that do not
 * wait leave the clock at the moment of the solving tap, and the millisecond checks count from
 * there. Fixture tests get a new Play each, and the table-driven ones make one per case, so no
 * progress carries over.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "levels/level4/progress.h"
#include "levels/level4/route.h"
#include "levels/playthrough.h"

namespace level4 {
namespace {

using namespace std::chrono_literals;
using support::Play;
using Names = std::vector<std::string>;
using Numbers = std::vector<int>;

INSTANTIATE_TEST_SUITE_P(Level4, Playthrough, testing::Values(route()));

// Works on a new copy of the route, so the caller's route is untouched. A name that matches no
// step removes nothing and raises no error, so a misspelt name would leave the step in.
support::Route without(const Names& skipped) {
    support::Route rest = route();
    std::erase_if(rest.steps, [&](const auto& step) { return std::ranges::count(skipped, step.name) > 0; });
    return rest;
}

// The reference points into the route passed in, so that route has to outlive it. A temporary
// route() will do when the step is used or copied within the same expression. The name must exist,
// since the search result is dereferenced without a check.
const support::Step& stepOf(const support::Route& way, const std::string& name) {
    return *std::ranges::find(way.steps, name, &support::Step::name);
}

/// Plays the route up to a step, and walks to where that step is done.
void arriveFor(Play& play, const std::string& name, const Names& skipped = {}) {
    // The step to arrive at must not be among the skipped ones, as both the playing and the lookup
    // below use the shortened route.
    const support::Route way = without(skipped);
    play.playUntil(way, name);
    play.goHome(way);
    play.press(stepOf(way, name).via);
    // The result is not wanted here. Tests that call adverts() after arriving expect a count of
    // what they did themselves, without the milestones passed on the way.
    play.requests();
}

class Level4 : public testing::Test {
protected:
    // Passing a step of the member route keeps the reference valid for the whole test.
    void perform(const std::string& name) { play.perform(whole, stepOf(whole, name)); }

    /// Uses an item and lets no time pass.
    void apply(Item item, const std::string& target) {
        play.select(item);
        play.tap(target);
    }

    // Pins a delay from both sides: for 300ms the view must still be another one at 299ms and must
    // be the expected one at 300ms. The count starts at the last thing the test did, so nothing
    // that lets time pass may stand between that act and this call.
    void expectMoveAfter(stage::Milliseconds delay, const std::string& view) {
        play.wait(delay - 1ms);
        EXPECT_NE(play.view(), view);
        play.wait(1ms);
        EXPECT_EQ(play.view(), view);
    }

    bool holds(Item item) const { return play.level().bar().holds(item); }

    const support::Route whole = route();
    Play play{4};
};

// The last step is left out because it ends the level, and the bar is to be read while the level
// still runs.
TEST_F(Level4, TheRouteAsksForAdvertsAtItsMilestonesAndSpendsEveryItem) {
    Names milestones;
    // Binding to the steps of the temporary route keeps that whole route alive until the loop
    // ends.
    for (const support::Step& step : without({"climb the stairs"}).steps) {
        play.perform(whole, step);
        // Adds the step's name once per advert, so a step that asks for two would be listed twice
        // and one that asks for none not at all. The comparison below therefore checks number and
        // order together.
        milestones.insert(milestones.end(), static_cast<std::size_t>(play.adverts()), step.name);
    }
    EXPECT_EQ(milestones,
              (Names{"crown Thoth", "set the wheels", "hang the weight", "set the last gem",
                     "seat the passengers", "set the clock", "set the measures", "set the beasts"}));
    EXPECT_EQ(play.bar(), Numbers{});
}

// In each case the clue is skipped and the lock is then worked with its right solution, so an
// unchanged view shows that the lock ignored it.
TEST(Level4Locks, StayShutUntilTheirCluesHaveBeenSeen) {
    // The route's own act for the rings turns them until the view changes, which would never end
    // on a lock that stays shut. This one seats the right tokens and makes four quarter turns,
    // bringing the ring through each of its positions once.
    const auto rings = [](Play& play) {
        seatTokens(play, {2, 1, 3, 4});
        for (int turns = 0; turns < 4; ++turns) turnRing(play, 1);
    };
    const struct {
        std::string clue;
        std::string lock;
        // Rows that give no act take the route's. Members are initialised in the order of their
        // declaration, so lock is already set when this runs, and the act is copied out before the
        // temporary route goes.
        std::function<void(Play&)> act = stepOf(route(), lock).act;
    } cases[] = {{"look into the basin", "set the wheels"},
                 {"see the ring", "set the rings", rings},
                 {"see the barque", "seat the passengers"},
                 {"read the scroll", "set the clock"}};
    for (const auto& [clue, lock, act] : cases) {
        Play play(4);
        arriveFor(play, lock, {clue});
        const std::string view = play.view();
        act(play);
        // Outlasts the slowest opening that is timed in these tests, the clock's, which changes
        // the view 2200ms after its last release.
        play.wait(3s);
        EXPECT_EQ(play.view(), view) << lock;
        EXPECT_EQ(play.adverts(), 0) << lock;
    }
}

// The crown moves the view on to s5 by itself once. Coming back through hit2 afterwards stays at
// s4, where object2 is drawn until the jug has been taken.
TEST_F(Level4, ThothLeadsToHisThroneOnceAndStopsShowingTheJug) {
    arriveFor(play, "crown Thoth");
    apply(Item::Crown, "hitobj1");
    expectMoveAfter(300ms, "s5");
    play.press({"backbtn", "hit2"});
    EXPECT_EQ(play.view(), "s4");
    EXPECT_TRUE(play.shows("statue1.object2"));

    perform("take the jug");
    play.press({"backbtn", "hit2"});
    EXPECT_FALSE(play.shows("statue1.object2"));
}

// Enters the dark room at the very start of the level, with the bowl unlit. Its five spots must be
// dead, while the bowl's target and the way out still work.
TEST_F(Level4, InTheDarkOnlyTheBowlAndTheWayBackAnswer) {
    play.press({"hit9", "hita1"});
    for (const char* spot : {"hitj1", "hitj2", "hitj3", "hitj4", "hitj5"})
        EXPECT_FALSE(play.canTap(spot)) << spot;
    EXPECT_TRUE(play.canTap("hitobj4"));
    play.press({"blue1", "hitkk1"});
    EXPECT_EQ(play.view(), "bg1");
}

TEST_F(Level4, TheLitBowlDispelsTheDarknessForGood) {
    arriveFor(play, "light the bowl");
    apply(Item::Torch, "hitobj4");
    // The first pass looks right after the lighting, the second after a trip through hitj1 and
    // back, so the layer has to stay transparent when the room is entered again.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(play.clip("blacklayer").pose().alpha, 0);
        play.press({"hitj1", "backbtn"});
    }
}

// Each prop stands in a view other than the one where its step is done. An empty room means that
// the prop is at home, as with the firelight.
TEST(Level4Rooms, ShowWhatWasDoneInAnotherView) {
    const struct {
        std::string step;
        Names room;
        std::string prop;
    } cases[] = {{"light the bowl", {}, "firelight"},
                 {"see the ring", {"hit9", "hita1"}, "ringcurtain"},
                 {"see the barque", {"hit9", "hita1", "hitj4", "hitk1"}, "barquecurtain"}};
    const support::Route way = route();
    for (const auto& one : cases) {
        Play play(4);
        // Starts from home each time, so the taps in room fit wherever the step before has left
        // the player.
        const auto frameInRoom = [&] {
            play.goHome(way);
            play.press(one.room);
            return play.frame(one.prop);
        };
        play.playUntil(way, one.step);
        EXPECT_EQ(frameInRoom(), 1) << one.prop;
        play.perform(way, stepOf(way, one.step));
        EXPECT_EQ(frameInRoom(), 2) << one.prop;
    }
}

// One cycle lasts 300ms, made up of the two waits. Each pass finds flicker back on frame 1 and
// tongues near its start, then tongues well advanced at 200ms, so an animation that ran once and
// stopped would fail in the second pass.
TEST_F(Level4, TheLampsOfANicheFlickerInCyclesWithoutEnd) {
    play.tap("hit7");
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_EQ(play.frame("flicker"), 1);
        EXPECT_LE(play.frame("tongues"), 2);
        play.wait(200ms);
        EXPECT_GT(play.frame("tongues"), 4);
        play.wait(100ms);
    }
}

TEST_F(Level4, TheChestKeepsTheBlockerUpUntilItIsSeenOpen) {
    arriveFor(play, "unlock the chest");
    apply(Item::Key, "hitobj6");
    // The opening takes 1500ms in all. At 1400ms the blocker is still up, and the view changes
    // exactly 100ms later.
    play.wait(1400ms);
    EXPECT_TRUE(play.shows("stop_mc"));
    expectMoveAfter(100ms, "s14");
    EXPECT_TRUE(play.canTap("boxclick"));
    EXPECT_FALSE(play.shows("hita2"));
}

// The clay's icon is obj8, and it shows each remaining gem as a child clip. Three gems are checked
// through the icon. The fourth is taken apart from them because the clay then leaves the bar,
// which ends up holding the gems in the order they were picked.
TEST_F(Level4, TheClaysIconShowsTheGemsThatAreLeftAtEveryClose) {
    arriveFor(play, "take the gems");
    for (const std::string gem : {"object10", "object12", "object9"}) {
        EXPECT_TRUE(play.shows("obj8." + gem));
        play.open(Item::Clay);
        play.press({gem, "close1"});
        EXPECT_FALSE(play.shows("obj8." + gem));
    }
    play.open(Item::Clay);
    play.press({"object11", "close1"});
    EXPECT_EQ(play.bar(), (Numbers{10, 12, 9, 11}));
}

TEST(Level4Panels, IconsShowWhatWasDoneInsideFromTheNextClose) {
    const struct {
        std::string step;
        Item item;
        int frame;
    } cases[] = {{"break the clay", Item::Clay, 5},
                 {"read the scroll", Item::Scroll, 2},
                 {"meet the scorpion", Item::Tablet, 2}};
    const support::Route way = route();
    for (const auto& [step, item, frame] : cases) {
        Play play(4);
        play.playUntil(way, step);
        play.goHome(way);
        // An item's icon is named by its number, so the Clay, whose icon the test above calls
        // obj8, gives "obj8".
        const std::string icon = "obj" + std::to_string(static_cast<int>(item));
        play.perform(way, stepOf(way, step));
        ASSERT_TRUE(play.level().panelOpen()) << step;
        // With the panel still open the icon keeps its first frame. The change shows when the
        // panel closes, not when the deed is done.
        EXPECT_EQ(play.frame(icon), 1) << step;
        play.closePanels();
        EXPECT_EQ(play.frame(icon), frame) << step;
    }
}

// Every gem goes into a setting other than the one the route gives it: the route puts Turquoise in
// hitobj9, here it goes into hitobj12. The puzzle must still open at the fourth gem, and not at
// the third.
TEST_F(Level4, GemsStayInTheSettingsChosenForThem) {
    arriveFor(play, "set the first gem");
    play.use(Item::Amethyst, "hitobj10");
    play.use(Item::Turquoise, "hitobj12");
    play.use(Item::Sapphire, "hitobj9");
    EXPECT_EQ(play.frame("swappuz"), 1);
    play.use(Item::Amber, "hitobj11");
    EXPECT_EQ(play.frame("swappuz"), 2);

    play.press({"backbtn"});
    EXPECT_EQ(play.frame("swappuz"), 1);
    // Read after leaving the close-up, so the choice has to show in the view outside as well.
    EXPECT_EQ((Numbers{play.frame("hole1"), play.frame("hole2"), play.frame("hole3"), play.frame("hole4")}),
              (Numbers{3, 9, 16, 10}));
}

// The advert is asked for, and the seats go dead, at the moment of the last exchange, but the view
// follows 300ms later. Leaving within that time cancels the move, and the passengers have to be
// worked again on the next visit.
TEST_F(Level4, TheBarqueOpensAMomentAfterItsLastExchangeUnlessItIsLeft) {
    arriveFor(play, "seat the passengers");
    seatPassengers(play, {3, 1, 4, 2});
    EXPECT_EQ(play.adverts(), 1);
    EXPECT_FALSE(play.canTap("puzzleswap.s1"));
    play.press({"backbtn", "hita7"});

    seatPassengers(play, {3, 1, 4, 2});
    expectMoveAfter(300ms, "s18");
}

TEST(Level4Rings, OpenAtAnyQuarterButAskForAnAdvertOnlyOnTurningToTheLast) {
    // Each row is the one above moved on by one seat: {2, 1, 3, 4} becomes {4, 2, 1, 3}, then {3,
    // 4, 2, 1}. So the ring shows the same picture after each further quarter turn. The last
    // quarter is written as -90 because the rotation is compared exactly, and 270 would not match
    // it.
    const std::pair<double, Tokens> rows[] = {
        {0, {2, 1, 3, 4}}, {90, {4, 2, 1, 3}}, {180, {3, 4, 2, 1}}, {-90, {1, 3, 4, 2}}};
    std::set<bool> lastQuarterByTurn;
    // The seed changes the deal, and with it the rotation at which seatTokens() happens to finish.
    for (std::uint64_t seed = 0; seed < 6; ++seed) {
        for (const auto& [rotation, tokens] : rows) {
            Play play(4, seed);
            arriveFor(play, "set the rings");
            seatTokens(play, tokens);
            // False when the last swap already finished at the wanted rotation. Otherwise the ring
            // still has to be turned there, and at -90 that turn is what asks for the advert.
            const bool byTurn = play.clip("rot1").pose().rotation != rotation;
            while (play.clip("rot1").pose().rotation != rotation) turnRing(play, 1);
            if (rotation == -90) lastQuarterByTurn.insert(byTurn);

            EXPECT_EQ(play.adverts(), byTurn && rotation == -90 ? 1 : 0);
            play.wait(299ms);
            EXPECT_EQ(play.view(), "s13");
            play.wait(1ms);
            EXPECT_TRUE(play.canTap("object7"));
        }
    }
    // Guards the test itself: unless these seeds produce both ways of finishing at -90, one half
    // of the rule above would go unchecked.
    EXPECT_EQ(lastQuarterByTurn.size(), 2U) << "these deals never end both by a turn and by a swap";
}

// A turn takes one second. Ring 1 turns from 0 to 1000ms and ring 2 from 500 to 1500ms. The tap on
// bt at 1000ms finds ring 1 at rest but ring 2 still moving, and must change nothing. At 1500ms
// both rest, and the same tap moves the gold token over to ring 2.
TEST_F(Level4, NothingIsSwappedWhileEitherRingTurns) {
    arriveFor(play, "set the rings");
    play.tap("r1");
    play.wait(500ms);
    EXPECT_FALSE(play.canTap("r1") || play.canTap("bt"));
    play.tap("r2");
    play.wait(500ms);

    const int gold = play.frame("rot1.s2");
    play.tap("bt");
    EXPECT_EQ(play.frame("rot1.s2"), gold);
    play.wait(500ms);
    play.tap("bt");
    EXPECT_EQ(play.frame("rot2.s2"), gold);
}

TEST_F(Level4, AnyWrongReleaseStartsTheClocksCountAgain) {
    arriveFor(play, "set the clock");
    // A wrong release sets the count to nothing and does not itself count as a first one. The row
    // holds 1, 2, 3, 4 in sequence, but the 1 before them has already been counted, so the second
    // 1 is wrong and the 2, 3 and 4 after it are wrong as well. The final 1, 2, 3 is spoilt by the
    // tap on the needle, so the 4 that follows does not complete it.
    setNeedle(play, {1, 2, 4, 3, 4, 1, 1, 2, 3, 4, 1, 2, 3});
    play.tap("bigneedle");
    setNeedle(play, {4});
    play.wait(1s);
    EXPECT_EQ(play.frame("setclock"), 1);

    setNeedle(play, {1, 2, 3, 4});
    play.press({"backbtn"});
    EXPECT_TRUE(holds(Item::Scroll)) << "a clock that is left at once does not run";
}

TEST_F(Level4, TheNeedleNeverLiesOnTwoZones) {
    arriveFor(play, "set the clock");
    // The needle's own origin, carried to stage coordinates, is the point it turns about.
    const stage::Point centre = play.clip("bigneedle").toStage().apply(stage::Point{});
    // Holds the needle without letting go, so that each move below turns it. The 300 is merely a
    // distance from the centre, and the angle decides the direction.
    play.stage().press(play.pointOn("bigneedle"));
    for (int degree = 0; degree < 360; ++degree) {
        const double angle = degree * std::numbers::pi / 180;
        play.stage().move({centre.x + 300 * std::cos(angle), centre.y + 300 * std::sin(angle)});
        const auto under = [&](const char* zone) {
            return play.clip("bigneedle.hit").overlaps(play.clip(zone));
        };
        EXPECT_LE(std::ranges::count_if(std::array{"hit1", "hit2", "hit3", "hit4"}, under), 1) << degree;
    }
}

// Releases the pointer at the edge of the screen, far beyond the zones, so that the direction of
// the needle has to decide and not the place of the pointer.
TEST_F(Level4, TheNeedleIsJudgedByWhereItPointsWhereverItIsLetGo) {
    arriveFor(play, "set the clock");
    const stage::Point centre = play.clip("bigneedle").toStage().apply(stage::Point{});
    for (const int zone : {1, 2, 3, 4}) {
        // Out along the line from the centre through the zone, as far as the screen goes.
        const stage::Point middle = play.clip("hit" + std::to_string(zone)).bounds().centre();
        const double dx = middle.x - centre.x;
        const double dy = middle.y - centre.y;
        // The line is stretched until its first coordinate meets an edge, with x from 0 to 1279
        // and y from 0 to 809. From a centre at (640, 400) with dx 100 and dy -50, the x edge
        // allows 6.39 and the y edge 8, so the point is (1279, 80.5). A zero difference meets no
        // edge and is passed over, which also avoids dividing by zero.
        double reach = 1e9;
        if (dx != 0) reach = std::min(reach, ((dx > 0 ? 1279 : 0) - centre.x) / dx);
        if (dy != 0) reach = std::min(reach, ((dy > 0 ? 809 : 0) - centre.y) / dy);
        const stage::Point far{centre.x + dx * reach, centre.y + dy * reach};
        ASSERT_GT(std::hypot(far.x - centre.x, far.y - centre.y), 300) << zone;
        play.drag(play.pointOn("bigneedle"), far);
    }
    // The clock starts 200ms after the fourth right release, and takes the scroll from the bar as
    // it does.
    play.wait(199ms);
    EXPECT_TRUE(holds(Item::Scroll));
    play.wait(1ms);
    EXPECT_FALSE(holds(Item::Scroll));
    EXPECT_EQ(play.frame("setclock"), 2);
}

TEST_F(Level4, TheClockRunsIntoTheDarkRoomAndCanNeverBeStayedAtAgain) {
    arriveFor(play, "set the clock");
    setNeedle(play, {1, 2, 3, 4});
    play.stage().press(play.pointOn("bigneedle"));  // A drag that the view does not outlast.
    play.wait(2s);
    EXPECT_EQ(play.frame("setclock"), 8);
    EXPECT_FALSE(holds(Item::Scroll));

    play.wait(200ms);
    EXPECT_EQ(play.view(), "s1");
    EXPECT_TRUE(play.shows("stop_mc"));
    // Ends the drag that began in the view before. Letting go here must not disturb the room,
    // whose object15 can be tapped 300ms later.
    play.stage().move({100, 100});
    play.stage().release({100, 100});
    play.wait(300ms);
    EXPECT_TRUE(play.canTap("object15"));

    // The room before the clock, s2, can still be entered, but its hitk1 now leads on to s1
    // instead of stopping at the clock.
    play.press({"hitj4", "hitk1"});
    EXPECT_EQ(play.view(), "s2");
    play.tap("hitk1");
    EXPECT_EQ(play.view(), "s1");
    EXPECT_FALSE(play.shows("backbtn"));
    EXPECT_TRUE(play.canTap("object15"));
}

// A place on the lock wants the beast that was met at that turn. On the full route these are cat,
// hare, hippo and scorpion, which is {1, 4, 2, 3}. Here they are hare, scorpion, hippo and cat,
// which gives {4, 3, 2, 1}. Meeting the hare a second time must not move it.
TEST_F(Level4, TheBeastsOpenInTheOrderInWhichTheyWereFirstSeen) {
    play.playUntil(without({"meet the cat", "meet the hippo"}), "set the beasts");
    for (const char* step : {"meet the hippo", "meet the hare", "meet the cat"}) perform(step);
    play.press({"backbtn", "hit6", "hita6"});
    play.dial({1, 4, 2, 3});
    EXPECT_EQ(play.view(), "s32");
    play.dial({4, 3, 2, 1});
    EXPECT_EQ(play.view(), "s33");
    EXPECT_EQ((Numbers{play.frame("z1"), play.frame("z2"), play.frame("z3"), play.frame("z4")}),
              (Numbers{4, 3, 2, 1}));
}

/// The plaques of the beasts' lock, in the close-up or a copy: what each shows, or 0 while it stands blank.
Numbers beastsOn(const Play& play, const std::string& lock) {
    Numbers faces;
    for (int place = 1; place <= 4; ++place) {
        const std::string plaque = lock + ".z" + std::to_string(place);
        faces.push_back(play.shows(plaque + ".blank") ? 0 : play.frame(plaque));
    }
    return faces;
}

// Looks at both the close-up, puzzlec3, and the copy in the room outside, beasts. Meeting the last
// beast brings all plaques to their first face in both.
TEST(Level4Beasts, StandBlankAndStillWhereverTheLockIsShownUntilAllFourHaveBeenMet) {
    for (const char* unmet : {"meet the cat", "meet the hippo", "meet the scorpion"}) {
        Play play(4);
        arriveFor(play, "set the beasts", {unmet});
        play.wait(1s);
        EXPECT_EQ(beastsOn(play, "puzzlec3"), (Numbers{0, 0, 0, 0})) << unmet;
        EXPECT_FALSE(play.canTap("z1")) << unmet;
        play.press({"backbtn"});
        EXPECT_EQ(beastsOn(play, "beasts"), (Numbers{0, 0, 0, 0})) << unmet;

        play.perform(route(), stepOf(route(), unmet));
        play.goHome(route());
        play.press({"hit6"});
        EXPECT_EQ(beastsOn(play, "beasts"), (Numbers{1, 1, 1, 1})) << unmet;
        play.press({"hita6"});
        EXPECT_EQ(beastsOn(play, "puzzlec3"), (Numbers{1, 1, 1, 1})) << unmet;
        EXPECT_TRUE(play.canTap("z1")) << unmet;
    }
}

// The tablet's panel opens over the current view, so the last beast can be met while the lock is
// on show. The plaques have to change there, without the view being entered again.
TEST(Level4Beasts, ComeAliveWhereTheyAreOnShowAsTheLastIsMet) {
    const struct {
        Names via;
        std::string lock;
    } cases[] = {{{"hit6", "hita6"}, "puzzlec3"}, {{"hit6"}, "beasts"}};
    for (const auto& [via, lock] : cases) {
        Play play(4);
        play.playUntil(route(), "meet the scorpion");
        play.goHome(route());
        play.press(via);
        EXPECT_EQ(beastsOn(play, lock), (Numbers{0, 0, 0, 0})) << lock;
        play.open(Item::Tablet);
        play.press({"clues2"});
        play.closePanels();
        EXPECT_EQ(beastsOn(play, lock), (Numbers{1, 1, 1, 1})) << lock;
        // The room's copy is for looking at. Dialling needs the close-up.
        if (lock != "puzzlec3") continue;
        play.dial({1, 4, 2, 3});
        EXPECT_EQ(play.view(), "s33");
    }
}

// Checks the shortcut before the torch is lit and again once it is lit, and then that it has gone
// from both close-ups when the torch is taken.
TEST_F(Level4, TheTorchLeadsFromWhereverItIsDrawnLargeToWhereItIsWorked) {
    const auto fromEach = [&](const std::string& step) {
        for (const char* closeUp : {"hit9", "hit6"}) {
            play.goHome(whole);
            play.press({closeUp, "torchzoom"});
            EXPECT_EQ(play.view(), "s8") << closeUp << " before " << step;
        }
    };
    play.playUntil(whole, "light the torch");
    fromEach("light the torch");
    play.perform(whole, stepOf(whole, "light the torch"));
    fromEach("take the torch");
    EXPECT_TRUE(play.canTap("object4"));

    perform("take the torch");
    for (const char* closeUp : {"hit9", "hit6"}) {
        play.goHome(whole);
        play.press({closeUp});
        EXPECT_FALSE(play.shows("torchzoom")) << closeUp;
    }
}

// The page changes 3200ms after the tap. One millisecond earlier nothing on the screen may answer.
TEST_F(Level4, TheStairsEndTheLevelAndStoreItsScore) {
    arriveFor(play, "climb the stairs");
    play.tap("way1");
    play.wait(3199ms);
    EXPECT_TRUE(play.reachable().empty());
    EXPECT_EQ(play.page(), "addlevel");
    play.wait(1ms);
    EXPECT_EQ(play.page(), "levelpage");
    EXPECT_GT(play.store().get("gameScore4"), 0);
}

}  // namespace
}  // namespace level4
