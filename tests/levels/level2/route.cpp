/*
 * Builds the full play of level 2 from two lists of steps, the study and then the cellar, and
 * supplies the moves for its harder puzzles. Small builders return acts that run later, so their
 * checks see the game as it is at that moment. Many acts first look at what is already done, which
 * lets them start from a puzzle that is partly solved. Tests use the same list to bring a player
 * to a chosen step.
 */
#include "levels/level2/route.h"

#include <algorithm>

#include "levels/level2/progress.h"
#include "puzzles/dials.h"
#include "support/acts.h"

namespace level2 {

using namespace support;
using namespace support::acts;

namespace {

Act read(Item clue) {
    return [clue](Play& play) { play.open(clue); };
}

// The prefix and the faces are captured by copy, since the act is stored in a step and outlives
// the arguments.
Act dial(const std::string& prefix, const std::vector<int>& faces) {
    return [prefix, faces](Play& play) { play.dial(faces, prefix); };
}

/// Opens an item's panel, and takes out what it holds once `work` is done.
Act empty(Item container, const Act& work, Item content) {
    return inPanelOf(container, [=](Play& play) {
        // The work is skipped when the content can already be tapped, so a container that was
        // opened earlier is simply emptied.
        if (!play.canTap("thing" + std::to_string(static_cast<int>(content)))) work(play);
        play.take(content);
    });
}

// Fills the first socket still on frame 1, so the stones may come in any order and three such
// steps fill all three sockets. With no socket on that frame, the act does nothing.
Act setStone(Item stone) {
    return [stone](Play& play) {
        for (const char* socket : {"stone1", "stone2", "stone3"}) {
            if (play.frame(socket) == 1) return play.use(stone, socket);
        }
    };
}

// The order carries the dependencies: the rod brings down the ceiling before the cat's head is
// taken, the three stones are set before the ankh key is taken, and that key unlocks the trapdoor
// that the cellar steps pass through.
std::vector<Step> studySteps() {
    // Plugging the wires does not wait, so the act adds a second before the next step looks for
    // the inset.
    const Act startFan = [](Play& play) {
        plugWires(play);
        play.wait(1s);
    };
    return {
        {"take the rod", {"bg1_hit1"}, take(Item::IronRod)},
        {"bring down the ceiling", {"bg1_hit2"}, use(Item::IronRod, "ceiling")},
        {"take the cat's head", {"dlHit"}, take(Item::CatHead)},
        {"mend the cat", {"bg1_hit4"}, use(Item::CatHead, "statue")},
        {"take the papyrus", {"bg1_hit1"}, take(Item::Papyrus)},
        {"read the papyrus", {}, read(Item::Papyrus)},
        {"open the falcon", {"bg1_hit5", "hit1"}, dial("sy", {4, 3, 2, 1, 5, 6})},
        {"take the falcon's stone", {"bg1_hit5"}, take(Item::FalconStone)},
        {"take the stela", {"bg1_hit4"}, take(Item::Stela)},
        {"read the stela", {}, read(Item::Stela)},
        {"open the jackal", {"bg1_hit5", "hit2"}, dial("sym", {2, 1, 3, 4})},
        {"take the left eye", {"bg1_hit5"}, take(Item::LeftEye)},
        {"take the map", {"bg1_hit6", "book"}, take(Item::Map)},
        {"read the map", {}, read(Item::Map)},
        {"open the cupboard", {"bg1_hit7", "hit3"}, dial("al", {19, 1, 18, 3, 15, 16, 8, 1, 7, 21, 19})},
        {"take the right eye", {"bg1_hit7"}, take(Item::RightEye)},
        {"set the left eye", {"bg1_hit8"}, use(Item::LeftEye, "cobraLeftEye")},
        {"set the right eye", {"bg1_hit8"}, use(Item::RightEye, "cobraRightEye")},
        {"take the cobra's stone", {"bg1_hit8"}, take(Item::CobraStone)},
        {"take the candle", {"bg1_hit2", "lamp"}, take(Item::Candle)},
        {"take the matches", {"bg1_hit3", "jar"}, take(Item::Matches)},
        {"melt the candle", {}, empty(Item::Candle, use(Item::Matches, "candle"), Item::SunStone)},
        {"set the first stone", {"bg1_hit9", "hit4"}, setStone(Item::CobraStone)},
        {"set the second stone", {"bg1_hit9", "hit4"}, setStone(Item::SunStone)},
        {"set the third stone", {"bg1_hit9", "hit4"}, setStone(Item::FalconStone)},
        {"take the mummy's inset", {"bg1_hit9", "neckzoom"}, take(Item::MummyInset)},
        {"take the ankh key", {"bg1_hit9", "hit4"}, take(Item::AnkhKey)},
        {"roll up the carpet", {"bg1_hit10", "carpet"}, {}},
        {"unlock the trapdoor", {"bg1_hit10", "baseDoor"}, use(Item::AnkhKey, "basementLock")},
        {"take the watch", {"bg1_hit5"}, take(Item::Watch)},
        {"look at the clock", {"bg1_hit11"}, {}},
        {"set the watch", {}, empty(Item::Watch, setWatch, Item::LyreKey)},
        {"search the sofa", {"bg1_hit12", "sofa"}, take(Item::SofaBook)},
        {"open the sofa book", {}, empty(Item::SofaBook, press("sofaBook"), Item::Label)},
        {"read the label", {}, read(Item::Label)},
        {"open the switchboard", {"bg1_hit13", "sw"}, {}},
        {"wire the fan", {"bg1_hit13", "hit8"}, startFan},
        {"take the fan's inset", {"piecezoom"}, take(Item::FanInset)},
        {"open the star box", {"bg1_hit14", "starIronBox"}, take(Item::StarInset)},
        {"take the knight", {}, take(Item::Knight)},
    };
}

Act then(const Act& first, const Act& second) {
    return [=](Play& play) {
        first(play);
        second(play);
    };
}

// The test is made when the act runs, not when it is built, so a tap that is no longer possible is
// passed over.
Act tapIfThere(const std::string& path) {
    return [path](Play& play) {
        if (play.canTap(path)) play.press({path});
    };
}

// Puts the way down through the trapdoor before the given taps, so cellar steps can be listed from
// the study like the others.
std::vector<std::string> inCellar(auto... taps) {
    return {"bg1_hit10", "basementBg", taps...};
}

// The mirror is tapped first only if that is still possible, so each of the five shards can be set
// by the same kind of step. Shard numbers and place numbers differ: the second shard belongs in
// brokenPiece4.
Step mend(Item shard, const std::string& place) {
    return {"set the shard of " + place, inCellar("bg2_hit4"),
            then(tapIfThere("mirrorHit"), use(shard, place))};
}

void takeShards(Play& play) {
    for (const char* shard : {"thing21", "thing22", "thing23", "thing24", "thing25"}) tapIfThere(shard)(play);
}

// Only insets still in the bar are used, so an octagon that is partly filled can be completed.
void setInsets(Play& play) {
    for (const Item inset : kInsets) {
        if (play.level().bar().holds(inset)) play.use(inset, "octagonPanel");
    }
}

void tourTheBoard(Play& play) {
    // The knight is put on the board only if it is not standing there yet.
    if (play.canTap("chessBoardHit")) play.use(Item::Knight, "chessBoardHit");
    // Wherever the knight stands, it joins the tour at the first square that it can reach, and the way there
    // and back again then covers the board.
    std::vector<int> way{1};
    // The tour lists the squares after the start, so square 1 is put in front to make the way
    // complete in both directions.
    way.insert(way.end(), kTour.begin(), kTour.end());
    // The way is reversed after each pass, which gives forward, back and forward again. The first
    // pass picks the knight up, the second brings it back to square 1 and the third can run the
    // whole tour.
    for (int pass = 0; pass < 3; ++pass, std::ranges::reverse(way)) {
        for (const int square : way) {
            // Square 1 stands for the whole board: once the tour is complete it cannot be tapped,
            // and the remaining taps are left out.
            if (play.canTap("c1")) play.tap("c" + std::to_string(square));
        }
    }
    play.settle();
}

// The insets collected along the way are needed to fill the octagon, which itself is taken only
// after the bug's dials are set. Shards are set after the crate is emptied, and the mended mirror
// is what lets the knight move in the tour.
std::vector<Step> cellarSteps() {
    const Act openBoxes = then(tapIfThere("ironBugBox1"), tapIfThere("ironBugBox2"));
    const Act raiseDials = inPanelOf(Item::Bug, tapIfThere("panelMc17.finalBugPuz"));
    const Act throwLevers = then(tapIfThere("op1"), tapIfThere("op5"));
    return {
        {"slide the blocks",
         {"bg1_hit6", "blockPuzBox", "blockPuz"},
         then(slideBlocks, take(Item::BlocksInset))},
        {"unlock the guitar case", inCellar("bg2_hit1", "hit7"), use(Item::LyreKey, "guitarBoxLock")},
        {"take the guitar's inset", inCellar("bg2_hit1"), take(Item::GuitarInset)},
        {"open the barrel", inCellar("bg2_hit3"), dial("barrelColor", {4, 3, 2, 1})},
        {"take the barrel's inset", inCellar("bg2_hit3"), take(Item::BarrelInset)},
        {"open the cabinet", inCellar("bg2_hit5", "turnerHit"), {}},
        {"join the pipes", inCellar("bg2_hit5", "thing26"), dial("p", {kPipes.begin(), kPipes.end()})},
        {"turn the dice", inCellar("bg2_hit6", "hit11"), dial("cb", {2, 3, 5, 4, 3, 6, 3, 5, 2})},
        {"take the cube box's inset", inCellar("bg2_hit6"), take(Item::CubeInset)},
        {"take the chess board", inCellar("bg2_hit6", "hit10", "chessBox"), take(Item::ChessBoard)},
        {"take the bug", inCellar("bg2_hit7"), then(openBoxes, take(Item::Bug))},
        {"take the shards", inCellar("bg2_hit2"), takeShards},
        mend(Item::Shard1, "brokenPiece1"),
        mend(Item::Shard2, "brokenPiece4"),
        mend(Item::Shard3, "brokenPiece5"),
        mend(Item::Shard4, "brokenPiece2"),
        mend(Item::Shard5, "brokenPiece3"),
        {"tour the board", {}, empty(Item::ChessBoard, tourTheBoard, Item::ChessInset)},
        {"order the eye", {"bg1_hit15", "eyeOfHorusModel"}, orderTheEye},
        {"set the dials", {}, then(raiseDials, dial("round", {9, 6, 6, 8, 1}))},
        {"take the octagon", {}, then(raiseDials, take(Item::Octagon))},
        {"fill the octagon", {}, empty(Item::Octagon, setInsets, Item::StarKey)},
        {"go to the door", inCellar("bg2_hit7", "exitWay"), {}},
        {"set the star key", {}, then(&Play::closePanels, use(Item::StarKey, "octagonPrint")), true},
        {"throw the levers", {}, throwLevers, true},
    };
}

}  // namespace

// Blocks are brought to their frames in this order, with b9 passing through 2 before it ends on 3.
// A fresh tray is solved without touching b6, so its entry serves trays where that block has been
// moved.
void slideBlocks(Play& play) {
    // From any arrangement: each block is tapped only while it is not where the barque needs it.
    const std::vector<std::pair<std::string, int>> way{
        {"b1", 4}, {"b4", 5}, {"b5", 3}, {"b8", 2}, {"b9", 2}, {"b13", 2}, {"b12", 2}, {"b6", 1}, {"b9", 3}};
    for (const auto& [block, frame] : way) {
        // At most two taps go to each target, and none once the block is in place or can no longer
        // be tapped, as after solving.
        for (int taps = 0; taps < 2 && play.frame(block) != frame && play.canTap(block); ++taps)
            play.tap(block);
    }
    play.settle();
}

void orderTheEye(Play& play) {
    const puzzles::Tiles tiles = puzzles::numbered("e", 25);
    const auto pieceOn = [&](const std::string& tile) { return play.frame(tile); };
    // A tile left waiting by an earlier tap would pair with the wrong one, and shows itself by moving.
    const int first = pieceOn("e1");
    // With no tile waiting, these taps swap e1 and e2, and e2 then shows what e1 had. If it does
    // not, e2 has just been chosen itself, and a third tap lets it go before the sorting starts.
    play.tap("e1");
    play.tap("e2");
    if (pieceOn("e2") != first) play.tap("e2");
    // Sorts by swapping: if piece 3 lies on e7, tapping e3 and e7 brings it home. Tiles before the
    // current one are already right and are not disturbed. The holder is looked up before the
    // first tap, and a piece already at home gets two taps on its own tile.
    for (int piece = 1; piece <= 25; ++piece) {
        const auto holder = std::ranges::find(tiles, piece, pieceOn);
        play.tap("e" + std::to_string(piece));
        play.tap(*holder);
    }
    play.settle();
}

void setWatch(Play& play) {
    // Twice over, since a hand that has only been tapped goes along with the next drag.
    for (int pass = 0; pass < 2 && play.canTap("bigStroke"); ++pass) {
        play.drag("smallStroke", "panelMc14.hit2");
        // The check is repeated because placing the small hand can finish the watch when the big
        // one already stands right.
        if (play.canTap("bigStroke")) play.drag("bigStroke", "panelMc14.hit1");
    }
    play.settle();
}

// Sockets are shared: num32 takes two wires, num26 three and num29 two. The function returns
// without waiting for the fan.
void plugWires(Play& play) {
    const std::vector<std::pair<std::string, std::string>> card{
        {"wire3", "num32"}, {"wire4", "num32"}, {"wire1", "num26"}, {"wire6", "num26"},
        {"wire7", "num26"}, {"wire5", "num29"}, {"wire8", "num29"},
    };
    for (const auto& [wire, socket] : card) play.drag(wire, socket);
}

// Plays the steps before the named one, then returns home, because the taps of a step are listed
// from there. Only those taps are made; the step's act is not run.
void walkTo(Play& play, const std::string& step) {
    const Route way = route();
    play.playUntil(way, step);
    play.goHome(way);
    play.press(std::ranges::find(way.steps, step, &Step::name)->via);
    play.requests();
}

// The cellar follows the study because its steps need the open trapdoor and items found upstairs,
// such as the lyre key and the knight. The ways home lead out of a close-up first and then from
// the cellar to the study.
Route route() {
    std::vector<Step> steps = studySteps();
    std::ranges::move(cellarSteps(), std::back_inserter(steps));
    return {.level = 2, .waysHome = {"bck_btn", "bg2Way"}, .steps = steps};
}

}  // namespace level2
