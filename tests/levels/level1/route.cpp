/*
 * Scripts a whole play of level 1 as data: a list of steps, each with a name, the taps that lead
 * to its place and, where needed, an act to perform there. The act builders wrap tile setters and
 * item panels in callables, so nothing is played until a caller runs the route. Later steps rely
 * on earlier ones, since an item must be taken before it can be opened, used or placed.
 */
#include "levels/level1/route.h"

#include "levels/level1/progress.h"
#include "support/acts.h"

namespace level1 {
namespace {

using support::Play;
using namespace support::acts;

/// Holds a jar up, opens it and takes what is inside.
Act emptyJar(Item jar, const std::string& path, Item content) {
    // The path and the content are captured by copy, because the act runs after this function has
    // returned.
    return inPanelOf(jar, [path, content](Play& play) {
        play.press({path});
        play.take(content);
    });
}

// The setters do not wait, so the act settles after them and the next step starts from a view at
// rest.
Act solve(void (*setTiles)(Play&)) {
    return [setTiles](Play& play) {
        setTiles(play);
        play.settle();
    };
}

}  // namespace

void setJarLock(Play& play) {
    // Tiles and faces pair up by position: p1 is turned to 4, p2 to 3, p3 to 1 and p4 to 2.
    play.turn({"p1", "p2", "p3", "p4"}, {4, 3, 1, 2});
}

void setGrid(Play& play) {
    // Faces follow the order of the names: clue31 is ninth and gets 3, clue34 is twelfth and gets
    // 2.
    play.turn({"clue11", "clue12", "clue13", "clue14", "clue21", "clue22", "clue23", "clue24",  //
               "clue31", "clue32", "clue33", "clue34", "clue41", "clue42", "clue43", "clue44"},
              {2, 4, 1, 3, 2, 4, 1, 3, 3, 1, 4, 2, 4, 1, 2, 3});
}

// The bird jar yields the key, the key opens the chest, and the chest yields the four organs
// placed at bg1_hit5. Steps with no taps work on items already in hand.
support::Route route() {
    return {.level = 1,
            .waysHome = {"bck_btn", "prevBtn"},
            .steps = {
                {"see the stela", {"bg1_hit1"}},
                {"solve the jar lock", {"bg1_hit2", "puzHit1"}, solve(setJarLock)},
                {"take the chest", {"bg1_hit2"}, take(Item::CanopicChest)},
                {"take the bird jar", {"bg1_hit3"}, take(Item::BirdJar)},
                {"take the crown jar", {"bg1_hit4"}, take(Item::CrownJar)},
                {"take the key", {}, emptyJar(Item::BirdJar, "panelMc2.birdJar", Item::Key)},
                {"take the crown", {}, emptyJar(Item::CrownJar, "panelMc4.crownJar", Item::Crown)},
                {"unlock the chest", {}, inPanelOf(Item::CanopicChest, use(Item::Key, "objPanelMc1"))},
                {"take the lungs", {}, inPanelOf(Item::CanopicChest, take(Item::Lungs))},
                {"take the stomach", {}, inPanelOf(Item::CanopicChest, take(Item::Stomach))},
                {"take the gut", {}, inPanelOf(Item::CanopicChest, take(Item::Gut))},
                {"take the heart", {}, inPanelOf(Item::CanopicChest, take(Item::Heart))},
                {"read the book", {}, inPanelOf(Item::Book, press("book"))},
                {"place the heart", {"bg1_hit5"}, use(Item::Heart, "bodyPartsw3")},
                {"place the lungs", {"bg1_hit5"}, use(Item::Lungs, "bodyPartsw5")},
                {"place the gut", {"bg1_hit5"}, use(Item::Gut, "bodyPartsw4")},
                {"place the stomach", {"bg1_hit5"}, use(Item::Stomach, "bodyPartsw2")},
                {"place the crown", {"bg1_hit6"}, use(Item::Crown, "crownHitzz6")},
                {"take the paper", {"bg1_hit6"}, take(Item::CluePaper)},
                {"take the shield", {"bg1_hit6"}, take(Item::Shield)},
                {"unfold the paper", {}, inPanelOf(Item::CluePaper, press("cluePaper"))},
                {"solve the grid", {"nextBtn", "bg2_hit1", "puzHit2"}, solve(setGrid)},
                {"place the shield", {"nextBtn", "bg2_hit1", "puzHit2"}, use(Item::Shield, "shieldHitz7")},
                {"take the cat", {"nextBtn", "bg2_hit1"}, take(Item::Cat)},
                {"place the cat", {"nextBtn", "bg2_hit2"}, use(Item::Cat, "artifacts")},
                {"take the ankh", {"nextBtn", "bg2_hit2"}, take(Item::Ankh)},
                {"place the ankh", {"nextBtn", "bg2_hit3"}, use(Item::Ankh, "finalClue")},
            }};
}

}  // namespace level1
