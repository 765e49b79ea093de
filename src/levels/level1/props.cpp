#include "levels/level1/progress.h"
#include "levels/level1/tables.h"

namespace level1 {

using namespace rooms;

namespace {

/// A panel whose content opens at a tap.
Prop opensAtTap(std::string panel, const std::string& content, Flag opened) {
    return {std::move(panel), {}, {at(1, {button(content, {set(opened), send(content, 2)})})}};
}

/// The score is taken as the door opens, while the clock runs on for the second until the banner comes. The
/// options buttons went with the ankh that opened it.
Action endLevel() {
    const Actions exitFn = {stopClock(), tweeningFunc(), incFunc(), scoreFunc()};
    return asLevel({takeScore(), hide("bck_btn"), after(1s, exitFn)});
}

}  // namespace

std::vector<Prop> props() {
    return {
        // In the rooms
        {"canopicBox", {"bg1", "zs2"}, {at(1, {leadsTo("puzHit1", "zs3")})}},
        {"canopicBox", {"zs2"}, {at(2, {offer(Item::CanopicChest)})}},
        {"mummy2",
         {"zs7"},
         {at(1, {target("crownHitzz6")}), at(2, {offer(Item::CluePaper), offer(Item::Shield)})}},
        {"treasureBox", {"bg2", "zs8"}, {at(2, {offer(Item::Cat)})}},
        {"tBox", {"zs10"}, {at(1, {target("artifacts")})}},
        {"tBox", {"bg2", "zs10"}, {at(2, {offer(Item::Ankh)})}},
        {"finalDoor", {"zs11"}, {at(1, {target("finalClue")}), at(2, {endLevel(), advert()})}},

        // In the panels
        {"panelMc1", {}, {at(1, {target("objPanelMc1")})}},
        {"objPanelMc1",
         {},
         {steps(2, 3, 200ms),
          at(3, {offer(Item::Lungs), offer(Item::Stomach), offer(Item::Gut), offer(Item::Heart)})}},
        opensAtTap("panelMc2", "birdJar", Flag::BirdJarOpen),
        {"panelMc2.birdJar", {}, {at(2, {offer(Item::Key)})}},
        opensAtTap("panelMc3", "book", Flag::BookOpen),
        opensAtTap("panelMc4", "crownJar", Flag::CrownJarOpen),
        {"panelMc4.crownJar", {}, {at(2, {offer(Item::Crown)})}},
        opensAtTap("panelMc11", "cluePaper", Flag::PaperUnfolded),
    };
}

std::vector<Restore> restores() {
    return {
        // The embalmer's chamber
        restore("curtain", Flag::StelaSeen, 2),
        restore("canopicBox", Flag::CanopicBoxOpen, 2),
        hiddenOnce("birdJar", taken(Item::BirdJar)),
        hiddenOnce("crownJar", taken(Item::CrownJar)),
        restore("bodyPartsw2", Flag::StomachPlaced, 2),
        restore("bodyPartsw3", Flag::HeartPlaced, 2),
        restore("bodyPartsw4", Flag::GutPlaced, 2),
        restore("bodyPartsw5", Flag::LungsPlaced, 2),
        restore("mummy", Flag::MummyBoxOpen, 2),
        restore("mummy1", Flag::MummyBoxOpen, 2),
        restore("mummy2", Flag::CrownPlaced, 2),

        // The treasury
        Restore{"treasureBox", Flag::GridSolved, {showSolvedGrid()}}.only({"bg2", "zs8"}),
        {"puzzle2", Flag::GridSolved, {showSolvedGrid()}},
        restore("shieldBars", Flag::GridSolved, 2),
        restore("shieldHitz7", Flag::ShieldPlaced, 2),
        restore("treasureBox", Flag::ShieldPlaced, 2),
        restore("artifacts", Flag::CatPlaced, 2),
        restore("tBox", Flag::CatPlaced, 2),
        restore("finalClue", Flag::AnkhPlaced, 2),
        // For a player who turned away before it opened: the door waits, and ends the level on their return.
        restore("finalDoor", Flag::AnkhPlaced, 2).only({"zs11"}),
    };
}

}  // namespace level1
