/*
 * Checks the puzzles of level 2 in two ways. Some tests search a puzzle exhaustively, through its
 * rules or through the geometry of its drawn clips, to show that it can be solved and that rules
 * and drawing agree. Others drive a simulated player, often one that has replayed the route up to
 * a named step, and then compare frames, views and what can be tapped. Waits are exact to the
 * millisecond, because several tests probe both sides of a delay. Each test builds its own player,
 * so none depends on another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "levels/level2/knights_tour.h"
#include "levels/level2/progress.h"
#include "levels/level2/route.h"
#include "levels/level2/sliding_blocks.h"
#include "puzzles/dials.h"

namespace level2 {
namespace {

using namespace support;
using blocks::Arrangement;

/// A player who has come as far as a step of the route, and walked to where it is done.
struct AtStep : Play {
    // The earlier steps are performed and the taps leading to the named one are made, but its own
    // act is left to the test. The name must match a step of the route exactly.
    explicit AtStep(const std::string& name) : Play(2) { walkTo(*this, name); }
};

// The sliding blocks

Arrangement pushed(Arrangement tray, int block) {
    // The tray is taken by value, so the caller's stays as it was. A refused push gives back an
    // equal arrangement, which the tests use to recognise a refusal.
    tray.push(block);
    return tray;
}

// Depth-first search with a stack of trays still to be tried. An arrangement is stacked only when
// it is new to the set, so the search ends even though blocks can slide back and forth.
std::set<Arrangement> reachableFrom(const Arrangement& start) {
    std::set<Arrangement> seen{start};
    for (std::vector<Arrangement> open{start}; !open.empty();) {
        const Arrangement tray = open.back();
        open.pop_back();
        // A solved tray is recorded but not pushed any further, just as the puzzle freezes once it
        // is solved.
        for (int block = 1; block <= blocks::kBlocks && !tray.solved(); ++block) {
            if (seen.insert(pushed(tray, block)).second) open.push_back(pushed(tray, block));
        }
    }
    return seen;
}

// A fresh search starts from each of the 104 arrangements and must meet a solved one, so no
// sequence of pushes can leave the player stuck. A solved tray passes at once, being the first
// member of its own search.
TEST(SlidingBlocks, CanBeSolvedFromEveryArrangement) {
    const std::set<Arrangement> trays = reachableFrom({});
    EXPECT_EQ(trays.size(), 104);
    for (const Arrangement& tray : trays) {
        EXPECT_TRUE(std::ranges::any_of(reachableFrom(tray), &Arrangement::solved));
    }
}

/// Where the content draws a block on one of its frames.
stage::Rect placeOf(const Play& play, int block, int frame) {
    // Reading a place moves the clip to that frame and leaves it there, even though the player is
    // const. Callers therefore take frames from an arrangement, not from what the clips happen to
    // show.
    stage::Clip& clip = play.level().clip().child("panelMc300").child("b", block);
    clip.gotoFrame(frame);
    return clip.child("block").bounds();
}

// The block itself is skipped, because the area asked about normally covers the place where it
// stands.
bool clearOfOthers(const Play& play, const Arrangement& tray, int block, const stage::Rect& area) {
    for (int other = 1; other <= blocks::kBlocks; ++other) {
        if (other != block && area.overlaps(placeOf(play, other, tray.frameOf(other)))) return false;
    }
    return true;
}

// The first pass checks that no two blocks overlap and learns, from the pushes that succeed, where
// each block goes from each frame. The second pass uses those destinations to examine the pushes
// that were refused.
TEST(SlidingBlocks, NeverOverlapAndAreRefusedOnlyWhenSomethingIsInTheWay) {
    const Play play(2);
    const std::set<Arrangement> trays = reachableFrom({});
    // Keyed by block and the frame it leaves; the value is the frame it arrives on.
    std::map<std::pair<int, int>, int> destinations;
    for (const Arrangement& tray : trays) {
        for (int block = 1; block <= blocks::kBlocks; ++block) {
            const int from = tray.frameOf(block);
            EXPECT_TRUE(clearOfOthers(play, tray, block, placeOf(play, block, from))) << "block " << block;
            if (pushed(tray, block) != tray) destinations[{block, from}] = pushed(tray, block).frameOf(block);
        }
    }
    for (const Arrangement& tray : trays) {
        for (const auto& [start, to] : destinations) {
            const auto [block, from] = start;
            // Only refusals matter here: trays where the block stands on another frame, or where
            // the push succeeds, are passed over.
            if (tray.frameOf(block) != from || pushed(tray, block) != tray) continue;
            // The rectangle around both places covers the track between them as well, so an
            // obstacle halfway along justifies a refusal just as one at the far end does.
            const stage::Rect track = placeOf(play, block, from).united(placeOf(play, block, to));
            EXPECT_FALSE(clearOfOthers(play, tray, block, track)) << "block " << block;
        }
    }
}

TEST(SlidingBlocks, FreezeOnceSolvedAndTheEmptiedBoxStaysShut) {
    Play play(2);
    play.press({"bg1_hit6", "blockPuzBox", "blockPuz"});
    // These eight taps solve a fresh tray; b9 moves twice, the second time once b13 and b12 have
    // gone.
    for (const char* block : {"b1", "b4", "b5", "b8", "b9", "b13", "b12", "b9"}) play.tap(block);
    EXPECT_FALSE(play.canTap("b6"));

    // Takes the inset, goes back to the room and returns to the box, which must still be on frame
    // 1 after being pressed.
    play.press({"thing27", "closeMc300", "bck_btn", "bg1_hit6", "blockPuzBox"});
    EXPECT_EQ(play.bar(), std::vector{27});
    EXPECT_EQ(play.frame("blockPuzBox"), 1);
}

// What has been slid in the tray shows in the box that holds it, on the table and from across the room.
TEST(SlidingBlocks, AreShownInTheirBoxAsTheyWereLeft) {
    Play play(2);
    // Compares each model block with the real one in the panel. It is called again after each
    // change of view, since the box is drawn in more than one.
    const auto expectTheBoxToShowTheTray = [&play] {
        for (int block = 1; block <= blocks::kBlocks; ++block) {
            const std::string number = std::to_string(block);
            EXPECT_EQ(play.frame("model" + number), play.frame("panelMc300.b" + number))
                << block << " in " << play.view();
        }
    };
    play.press({"bg1_hit6", "blockPuzBox", "blockPuz"});
    for (const char* block : {"b1", "b4", "b5", "b8", "b9", "b13", "b12", "b9"}) play.tap(block);
    play.press({"closeMc300"});
    // Shows that the blocks really moved; otherwise two untouched trays would also agree.
    EXPECT_EQ(play.frame("model9"), 3);
    expectTheBoxToShowTheTray();

    play.press({"bck_btn"});
    expectTheBoxToShowTheTray();
    play.press({"bg1_hit6"});
    expectTheBoxToShowTheTray();
}

// The pipes

/// The cabinet as it is drawn. Directions are quarter turns clockwise from up.
class Cabinet {
public:
    using Square = std::pair<int, int>;
    using Way = std::map<int, int>;  ///< The frame of each piece on it.

    // Turns drawn positions into grid squares, with piece 1 at the origin, x to the right and y
    // downwards. With a pitch of 88, a piece drawn 176 to the right of piece 1 and 88 above it
    // lands on square (2, -1). Rounding absorbs small offsets in the drawing.
    explicit Cabinet(const stage::Clip& panel) : panel_(panel) {
        const stage::Point first = panel.child("p1").position();
        for (int number = 1; number <= 41; ++number) {
            const stage::Point at = panel.child("p", number).position();
            pieces_[{std::lround((at.x - first.x) / kPitch), std::lround((at.y - first.y) / kPitch)}] =
                number;
        }
    }

    /// Every way from the inlet, which is left of piece 1, to the outlet in the top right corner.
    std::vector<Way> ways(Square square = {0, 0}, int heading = 1, Way way = {}) const {
        // The square is the one being entered and the heading is the direction of travel. The
        // outlet is tested before any piece is looked up, so it ends a way without adding to it.
        if (square == kOutlet) return {way};
        // A way dies where there is no piece or where it meets itself; the second condition also
        // keeps the recursion finite.
        if (!pieces_.contains(square) || way.contains(pieces_.at(square))) return {};
        const int number = pieces_.at(square);
        std::vector<Way> found;
        for (int frame = 1; frame <= panel_.child("p", number).frameCount(); ++frame) {
            std::set<int> open = ends(number, frame);
            // The pipe must be open on the side it is entered from, which is opposite the heading:
            // travelling right, 1, enters through the left, 3. Erasing that end leaves exactly
            // one, the way out.
            if (open.erase((heading + 2) % 4) == 0) continue;
            way[number] = frame;
            std::ranges::move(ways(next(square, *open.begin()), *open.begin(), way),
                              std::back_inserter(found));
        }
        return found;
    }

private:
    static constexpr double kPitch = 88;
    static constexpr Square kOutlet{6, -4};

    // Rows grow downwards, so heading 0, up, subtracts one from the second coordinate.
    static Square next(Square from, int heading) {
        constexpr std::array<Square, 4> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        const auto [across, down] = kSteps.at(static_cast<std::size_t>(heading));
        return {from.first + across, from.second + down};
    }

    // A piece with two frames is straight and has opposite ends; any other is a bend, open at its
    // turn and at the next one clockwise. A rotation of -90 rounds to -1 and becomes 3, so a
    // straight piece opens at 3 and 1, and a bend at 3 and 0.
    std::set<int> ends(int number, int frame) const {
        stage::Clip& piece = panel_.child("p", number);
        piece.gotoFrame(frame);
        const int turn = static_cast<int>(std::lround(piece.child("pipe").pose().rotation / 90) + 4) % 4;
        return {turn, (turn + (piece.frameCount() == 2 ? 2 : 1)) % 4};
    }

    // Held by reference, so the panel must outlive the cabinet.
    const stage::Clip& panel_;
    std::map<Square, int> pieces_;
};

TEST(Pipes, TheSolutionIsTheOnlyWayThroughWhatIsDrawn) {
    const Play play(2);
    Cabinet::Way solution;
    // Frames are numbered from 1 as they are added, to match the names of the pieces. Comparing
    // the whole list of ways then fails on a second way as well as on a different one.
    for (const int frame : kPipes) solution.emplace(solution.size() + 1, frame);
    EXPECT_EQ(Cabinet(play.level().clip().child("pipePuz")).ways(), std::vector{solution});
}

TEST(Pipes, AreJudgedAMomentAfterEachPressWhateverTheDecoysShow) {
    AtStep play("join the pipes");
    play.tap("p41");
    EXPECT_EQ(play.frame("p41"), 2);
    play.turn(puzzles::numbered("p", 20), {kPipes.begin(), kPipes.end()});
    // The pipes are right for 299 ms, and then p20 is turned away just before the judgement, so
    // the gauges must stay as they were. The next tap on p20 turns it back and starts a full 300
    // ms.
    play.wait(299ms);
    play.tap("p20");
    play.settle();
    EXPECT_EQ(play.frame("pipe11"), 1);

    play.tap("p20");
    play.wait(300ms);
    EXPECT_EQ(play.frame("pipe11"), 2);
    EXPECT_TRUE(play.clip("pipePuz").glow());
    EXPECT_FALSE(play.canTap("p41"));
    play.press({"closeMc302"});
    EXPECT_FALSE(play.canTap("thing26"));
}

TEST(Pipes, SolvedAsThePlayerLeavesLeadBackToTheGauges) {
    AtStep play("join the pipes");
    play.turn(puzzles::numbered("p", 20), {kPipes.begin(), kPipes.end()});
    // Nothing settles between these taps, so the player is already leaving when the solution is
    // judged.
    play.tap("closeMc302");
    play.tap("bck_btn");
    play.settle();
    EXPECT_EQ(play.view(), "zs25");
    EXPECT_EQ(play.frame("pipe11"), 2);
}

TEST(Pipes, CanBeJoinedFromAcrossTheRoomWhichThenShowsTheGauges) {
    AtStep play("take the barrel's inset");
    play.press({"bck_btn", "turnerHit", "thing26"});
    play.dial({kPipes.begin(), kPipes.end()}, "p");
    EXPECT_EQ(play.view(), "zs25");
    EXPECT_EQ(play.frame("pipe11"), 2);
}

// The knight's tour

TEST(KnightsTour, TakesOnlyKnightsMovesAndEndsOnTheLastSquare) {
    std::vector<int> firstMoves;
    for (int square = 1; square <= KnightsTour::kSquares; ++square) {
        // Each square is tried on a fresh tour, so one accepted move cannot influence the next.
        // The squares 8 and 12 fit a knight in the corner of a board five wide: 1 + 5 + 2 and 1 +
        // 10 + 1.
        if (KnightsTour().moveTo(square)) firstMoves.push_back(square);
    }
    EXPECT_EQ(firstMoves, (std::vector{8, 12}));

    KnightsTour tour;
    // Going to 12 and back to 1 shows that squares may be visited again, and that a detour does
    // not spoil the tour that follows.
    EXPECT_TRUE(tour.moveTo(12) && tour.moveTo(1));
    for (const int square : kTour) {
        EXPECT_FALSE(tour.complete());
        EXPECT_TRUE(tour.moveTo(square));
    }
    EXPECT_TRUE(tour.complete());
}

// At this step the mirror is still broken. Square 8 is a legal first move, yet the knight stays on
// c1 and an advert is counted instead.
TEST(KnightsTour, WaitsForTheMirror) {
    AtStep play("take the bug");
    play.open(Item::ChessBoard);
    play.use(Item::Knight, "chessBoardHit");
    play.press({"c8"});
    EXPECT_EQ(play.adverts(), 1);
    EXPECT_EQ(play.frame("c1"), 2);
    EXPECT_EQ(play.frame("c8"), 1);
}

TEST(KnightsTour, GivesUpItsInset700MsAfterTheLastMove) {
    AtStep play("tour the board");
    play.open(Item::ChessBoard);
    play.use(Item::Knight, "chessBoardHit");
    for (const int square : kTour) play.tap("c" + std::to_string(square));
    const stage::Point last = play.clip("c19").position();
    // The tour ends on square 19, and the knight is drawn 20 to the right of and 20 below that
    // square's position.
    EXPECT_EQ(play.clip("chessBoard.knight").position(), (stage::Point{last.x + 20, last.y + 20}));

    play.wait(699ms);
    EXPECT_FALSE(play.canTap("c1") || play.canTap("thing33"));
    play.wait(1ms);
    play.take(Item::ChessInset);
    EXPECT_FALSE(play.level().bar().holds(Item::ChessBoard));
}

// The eye of Horus and the bug

TEST(EyeOfHorus, OpensOnlyBetweenFindingTheBugAndLightingIt) {
    // This player has not found the bug yet, so pressing the model must not bring up live tiles.
    Play early(2);
    early.press({"bg1_hit15", "eyeOfHorusModel"});
    EXPECT_FALSE(early.canTap("e1"));

    AtStep play("order the eye");
    EXPECT_EQ(play.frame("obj17.bugLight"), 1);
    orderTheEye(play);
    EXPECT_EQ(play.frame("obj17.bugLight"), 2);
    EXPECT_FALSE(play.canTap("e1"));
    play.press({"closeMc310", "eyeOfHorusModel"});
    EXPECT_FALSE(play.canTap("closeMc310"));
}

TEST(EyeOfHorus, RemembersTheFirstTileWhileItIsClosed) {
    AtStep play("order the eye");
    const std::pair before{play.frame("e3"), play.frame("e7")};
    // The choice of e3 must survive closing and reopening the panel: tapping e7 then completes the
    // swap, and the two tiles have exchanged frames.
    play.press({"e3", "closeMc310", "eyeOfHorusModel", "e7"});
    EXPECT_EQ(std::pair(play.frame("e7"), play.frame("e3")), before);
}

TEST(Bug, CountsTheInsetsFoundBeforeIt) {
    const AtStep play("take the shards");
    for (int ball = 1; ball <= 8; ++ball) {
        // Seven insets have been taken by this step. The eighth comes from the chess board, which
        // is toured later, so ball 7 alone is still on frame 1.
        EXPECT_EQ(play.frame("obj17.ballGlow" + std::to_string(ball)), ball == 7 ? 1 : 2) << ball;
    }
}

TEST(Bug, RaisesItsDialsOnlyTogetherWithItsPanel) {
    AtStep play("set the dials");
    play.open(Item::Bug);
    play.press({"panelMc17.finalBugPuz"});
    EXPECT_TRUE(play.canTap("round1"));

    // The lamp's place is noted while the panel is open, so that the same point can be tapped
    // while the panel is closing.
    const stage::Point lamp = play.pointOn("panelMc17.finalBugPuz");
    play.tap("closeMc17");
    play.tap(lamp);
    play.settle();
    EXPECT_FALSE(play.canTap("round1"));

    play.press({"obj17.finalBugPuz"});
    EXPECT_TRUE(play.canTap("round1") && play.canTap("closeMc17"));
}

TEST(Bug, KeepsItsDialsDownUnderAnotherPanel) {
    Play play(2);
    const Route way = route();
    for (const Step& step : way.steps) {
        if (step.name == "set the dials") break;
        // The tour is left out because finishing it removes the chess board from the bar, and this
        // test needs the board's panel over the bug's.
        if (step.name != "tour the board") play.perform(way, step);
    }
    play.goHome(way);
    play.open(Item::ChessBoard);
    play.select(Item::Bug);
    play.press({"obj17.finalBugPuz", "closeMc301"});
    EXPECT_FALSE(play.canTap("round1"));
}

// The props and the way out

TEST(Cellar, TheMirrorTakesEachShardInItsOwnPlaceAndIsMendedOnce) {
    AtStep play("set the shard of brokenPiece3");
    EXPECT_FALSE(play.canTap("brokenPiece3"));
    play.press({"mirrorHit"});
    // Another shard already fills brokenPiece2, so this one is refused and stays in the bar.
    play.use(Item::Shard5, "brokenPiece2");
    EXPECT_TRUE(play.level().bar().holds(Item::Shard5));

    play.tap("brokenPiece3");
    // The player leaves at once, without settling, so the mending has to finish although its
    // close-up is being left.
    play.tap("bck_btn");
    play.tap("bg2Way");
    play.settle();
    EXPECT_EQ(play.adverts(), 1);
    play.press({"bg1_hit10", "basementBg", "bg2_hit4", "mirrorHit", "bck_btn"});
    EXPECT_EQ(play.frame("mirror"), 3);
}

TEST(Cellar, ShowsInTheRoomWhatWasDoneInItsCloseUps) {
    AtStep play("tour the board");
    play.press({"bg1_hit10", "basementBg"});
    const std::map<std::string, int> frames{{"guitar", 3},    {"barrel", 2},   {"turner", 2},
                                            {"pipe11", 2},    {"mirror", 3},   {"cubeBox", 2},
                                            {"part1.box", 2}, {"ironBoxes", 3}};
    for (const auto& [prop, frame] : frames) EXPECT_EQ(play.frame(prop), frame) << prop;
    play.press({"bg2_hit6", "hit11"});
    EXPECT_EQ(play.view(), "zs36");
}

TEST(Exit, StopsTheClockAtTheDoorAndLeaves7100MsAfterTheSecondLever) {
    AtStep play("go to the door");
    EXPECT_FALSE(play.canTap("bck_btn"));
    play.use(Item::StarKey, "octagonPrint");
    EXPECT_FALSE(play.canTap("op5"));
    play.press({"op1"});
    play.tap("op5");
    EXPECT_FALSE(play.shows("options") || play.shows("optionsMc"))
        << "the lever leaves no way out of the level";
    play.wait(300ms);
    EXPECT_EQ(play.frame("exitDoor"), 2);
    // Read 300 ms after the second lever and compared with the stored time at the end, which
    // proves that the clock does not run on while the door opens.
    const int seconds = play.shell().seconds(2);

    // 300 + 6799 is one millisecond short of 7100, so the level must still be playing.
    play.wait(6799ms);
    EXPECT_TRUE(play.playing());
    play.wait(1ms);
    EXPECT_EQ(play.page(), "levelpage");
    EXPECT_EQ(play.store().get("timeCount2"), seconds);
    EXPECT_EQ(play.adverts(), 0);
}

TEST(Exit, SurvivesAPlayerWhoFillsTheOctagonThereAndWandersOff) {
    AtStep play("fill the octagon");
    // Goes to the door before filling the octagon, whereas the route fills it first and walks
    // there afterwards.
    play.press({"bg1_hit10", "basementBg", "bg2_hit7", "exitWay"});
    play.open(Item::Octagon);
    for (const Item inset : kInsets) play.use(inset, "octagonPanel");
    EXPECT_EQ(play.adverts(), 1);
    play.press({"thing36", "closeMc35"});
    play.use(Item::StarKey, "octagonPrint");

    // Leaves the door with the key set and comes back; both levers must still work.
    play.press({"bck_btn", "exitWay", "op1", "op5"});
    play.wait(7s);
    EXPECT_EQ(play.page(), "levelpage");
}

}  // namespace
}  // namespace level2
