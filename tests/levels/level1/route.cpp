#include "levels/level1/route.h"

#include "levels/level1/progress.h"

namespace level1 {
namespace {

using support::Play;
using Act = std::function<void(Play&)>;

Act take(Item item) {
    return [item](Play& play) { play.take(item); };
}

Act use(Item item, const std::string& target) {
    return [item, target](Play& play) { play.use(item, target); };
}

/// Holds an item up, and taps these things in its panel.
Act inspect(Item item, const std::vector<std::string>& taps) {
    return [item, taps](Play& play) {
        play.open(item);
        play.press(taps);
    };
}

Act solve(void (*setTiles)(Play&)) {
    return [setTiles](Play& play) {
        setTiles(play);
        play.settle();
    };
}

void unlockChest(Play& play) {
    play.open(Item::CanopicChest);
    play.use(Item::Key, "objPanelMc1");
}

}  // namespace

void setJarLock(Play& play) {
    play.turn({"p1", "p2", "p3", "p4"}, {4, 3, 1, 2});
}

void setGrid(Play& play) {
    play.turn({"clue11", "clue12", "clue13", "clue14", "clue21", "clue22", "clue23", "clue24",  //
               "clue31", "clue32", "clue33", "clue34", "clue41", "clue42", "clue43", "clue44"},
              {2, 4, 1, 3, 2, 4, 1, 3, 3, 1, 4, 2, 4, 1, 2, 3});
}

support::Route route() {
    return {.level = 1,
            .waysHome = {"bck_btn", "prevBtn"},
            .steps = {
                {"see the stela", {"bg1_hit1"}},
                {"solve the jar lock", {"bg1_hit2", "puzHit1"}, solve(setJarLock)},
                {"take the chest", {"bg1_hit2"}, take(Item::CanopicChest)},
                {"take the bird jar", {"bg1_hit3"}, take(Item::BirdJar)},
                {"take the crown jar", {"bg1_hit4"}, take(Item::CrownJar)},
                {"take the key", {}, inspect(Item::BirdJar, {"panelMc2.birdJar", "thing6"})},
                {"take the crown", {}, inspect(Item::CrownJar, {"panelMc4.crownJar", "thing5"})},
                {"unlock the chest", {}, unlockChest},
                {"take the lungs", {}, inspect(Item::CanopicChest, {"panelMc1.thing7"})},
                {"take the stomach", {}, inspect(Item::CanopicChest, {"panelMc1.thing8"})},
                {"take the gut", {}, inspect(Item::CanopicChest, {"panelMc1.thing9"})},
                {"take the heart", {}, inspect(Item::CanopicChest, {"panelMc1.thing10"})},
                {"read the book", {}, inspect(Item::Book, {"book"})},
                {"place the heart", {"bg1_hit5"}, use(Item::Heart, "bodyPartsw3")},
                {"place the lungs", {"bg1_hit5"}, use(Item::Lungs, "bodyPartsw5")},
                {"place the gut", {"bg1_hit5"}, use(Item::Gut, "bodyPartsw4")},
                {"place the stomach", {"bg1_hit5"}, use(Item::Stomach, "bodyPartsw2")},
                {"place the crown", {"bg1_hit6"}, use(Item::Crown, "crownHitzz6")},
                {"take the paper", {"bg1_hit6"}, take(Item::CluePaper)},
                {"take the shield", {"bg1_hit6"}, take(Item::Shield)},
                {"unfold the paper", {}, inspect(Item::CluePaper, {"cluePaper"})},
                {"solve the grid", {"nextBtn", "bg2_hit1", "puzHit2"}, solve(setGrid)},
                {"place the shield", {"nextBtn", "bg2_hit1", "puzHit2"}, use(Item::Shield, "shieldHitz7")},
                {"take the cat", {"nextBtn", "bg2_hit1"}, take(Item::Cat)},
                {"place the cat", {"nextBtn", "bg2_hit2"}, use(Item::Cat, "artifacts")},
                {"take the ankh", {"nextBtn", "bg2_hit2"}, take(Item::Ankh)},
                {"place the ankh", {"nextBtn", "bg2_hit3"}, use(Item::Ankh, "finalClue")},
            }};
}

}  // namespace level1
