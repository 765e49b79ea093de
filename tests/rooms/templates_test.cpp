/*
 * Runs two tiny designs, one for each template, inside the real shell to check the item bar, the
 * panels, item use and timed moves. Bench opens the level through the level-select page; after
 * that, actions run directly in the level's context while taps and selections go through the stage
 * as a player's would. A test therefore stocks its items first and then plays with them.
 */
#include <gmock/gmock.h>

#include "rooms/template_a/level.h"
#include "rooms/template_b/level.h"
#include "support/play.h"

// Small designs on the real levels' content, for what no level's own route comes to.
namespace rooms {
namespace {

using namespace template_b;
using testing::ElementsAre;

class Bench : public support::Play {
public:
    Bench(int level, shell::LevelFactory factory)
        : Play(drive::Setup{.levels = {{"level" + std::to_string(level), std::move(factory)}}}) {
        reachLevelSelect();
        choose(level);
    }

    void act(const Actions& actions) {
        // bgClip() is null while no level runs, so the level must have begun. The cast throws
        // std::bad_cast if the clip is of another type.
        run(actions, dynamic_cast<rooms::Level&>(*shell().bgClip()).context());
    }

    void stock(int first, int last) {
        for (int item = first; item <= last; ++item) act({give(ItemId(item))});
    }

    // Keeps the bar's order and drops the items whose icon cannot be tapped, such as those on
    // another page of the bar.
    std::vector<int> iconsInReach() const {
        std::vector<int> items = bar();
        std::erase_if(items, [this](int item) { return !canTap("obj" + std::to_string(item)); });
        return items;
    }
};

// Item 2 used on hitobj1 starts eyebox and blocks input until its frame 6 unblocks it.
template_b::Design temple() {
    return {
        .rooms = {.views = {{"bg1"}, {"s43", "bg1", {target("hitobj1")}}, {"s7", "bg1"}},
                  .props = {{"eyebox", {"s43"}, {steps(2, 6), at(6, {unblock()})}}},
                  .uses = {{.items = {ItemId(2)}, .target = "hitobj1", .starts = "eyebox", .blocks = true}}},
        .panels = {{ItemId(1)}}};
}

template_a::Design chamber() {
    return {
        .rooms = {.views = {{"bg1"}}}, .panels = {{ItemId(3)}, {ItemId(4)}}, .panelsOpenAt = {438, 328.8}};
}

TEST(Bar, PagesFiveAtATimeAndClosesItsGaps) {
    Bench play(3, levelClass(temple));
    play.stock(2, 6);
    EXPECT_FALSE(play.canTap("next_inv") || play.canTap("prev_inv"));

    play.stock(7, 12);
    play.tap("next_inv");
    EXPECT_THAT(play.iconsInReach(), ElementsAre(7, 8, 9, 10, 11));
    // Taking item 3 a second time, or item 20 that was never held, changes nothing. Ten items
    // remain, 2 and 4 to 12, so the second page is exactly full and there is no third.
    play.act({consume(ItemId(3)), consume(ItemId(3)), consume(ItemId(20))});
    EXPECT_THAT(play.iconsInReach(), ElementsAre(8, 9, 10, 11, 12));
    EXPECT_FALSE(play.canTap("next_inv"));

    play.stock(13, 13);
    play.tap("next_inv");
    EXPECT_THAT(play.iconsInReach(), ElementsAre(13));
    play.press({"prev_inv", "prev_inv"});
    EXPECT_THAT(play.iconsInReach(), ElementsAre(2, 4, 5, 6, 7));
}

TEST(TemplateA, OnePanelOpensAtATimeAndTheSelectionOutlivesIt) {
    Bench play(1, template_a::levelClass(chamber));
    play.stock(3, 4);
    play.open(ItemId(3));
    EXPECT_FALSE(play.canTap("options") || play.canTap("optionsMc") || play.shows("obj3"));

    // Panel 3 is still up, so panel 4 stays shut, yet item 4 becomes the selected one, as its glow
    // shows after the close.
    play.open(ItemId(4));
    EXPECT_FALSE(play.shows("panelMc4"));
    play.closePanels();
    EXPECT_TRUE(play.canTap("options") && play.shows("obj3"));
    EXPECT_TRUE(play.clip("obj4").glow() && !play.clip("obj3").glow());
    // The slot lights with its icon, or a slender item would be hard to see selected.
    EXPECT_TRUE(play.clip("pos2").glow() && !play.clip("pos1").glow());
}

TEST(TemplateB, AWrongItemIsOnlyLetGo) {
    Bench play(3, levelClass(temple));
    play.stock(2, 3);
    play.act({go("s43")});
    play.select(ItemId(3));
    EXPECT_TRUE(play.clip("obj3").glow() && play.clip("pos2").glow());
    play.tap("hitobj1");
    EXPECT_FALSE(play.clip("obj3").glow() || play.clip("pos2").glow());
    EXPECT_THAT(play.bar(), ElementsAre(2, 3));
    EXPECT_EQ(play.frame("eyebox"), 1);
}

TEST(TemplateB, ACloseNeverShowsTheIconOfAnItemThatHasLeft) {
    Bench play(3, levelClass(temple));
    play.stock(1, 2);
    play.open(ItemId(1));
    // The item goes while its own panel is open, so closing must not bring its icon back.
    play.act({consume(ItemId(1))});
    play.closePanels();
    EXPECT_FALSE(play.shows("obj1"));
    EXPECT_THAT(play.iconsInReach(), ElementsAre(2));
}

TEST(TemplateB, AMoveThatDiscardsTheBlockingPropLowersTheBlocker) {
    Bench play(3, levelClass(temple));
    play.stock(2, 2);
    play.act({go("s43"), after(500ms, {go("s7")})});
    play.select(ItemId(2));
    play.tap("hitobj1");
    // The back button is still out of reach one millisecond before the move to s7 and free as it
    // happens.
    play.wait(499ms);
    EXPECT_FALSE(play.canTap("backbtn"));
    play.wait(1ms);
    EXPECT_TRUE(play.canTap("backbtn"));
}

TEST(Design, ARestoreForAPropThatIsNowhereFailsAtOnce) {
    const auto misspelt = [] {
        template_b::Design design = temple();
        // The restore is made with never(), yet building the level already throws, so a wrong name
        // shows up without being played to.
        design.rooms.restores = {restore("snake1.yelowegg", never(), 2)};
        return design;
    };
    EXPECT_THROW(Bench(3, levelClass(misspelt)), stage::Missing);
}

}  // namespace
}  // namespace rooms
