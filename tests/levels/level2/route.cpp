#include "levels/level2/route.h"

#include "levels/level2/progress.h"

namespace level2 {

using namespace support;

namespace {

using Act = std::function<void(Play&)>;

Act take(Item item) {
    return [item](Play& play) { play.take(item); };
}

Act use(Item item, const std::string& target) {
    return [item, target](Play& play) { play.use(item, target); };
}

Act read(Item clue) {
    return [clue](Play& play) { play.open(clue); };
}

Act dial(const std::string& prefix, const std::vector<int>& faces) {
    return [prefix, faces](Play& play) { play.dial(faces, prefix); };
}

/// Opens an item's panel, and takes out what it holds once `work` is done.
Act empty(Item container, const Act& work, Item content) {
    return [=](Play& play) {
        play.open(container);
        if (!play.canTap("thing" + std::to_string(static_cast<int>(content)))) work(play);
        play.take(content);
    };
}

Act setStone(Item stone) {
    return [stone](Play& play) {
        for (const char* socket : {"stone1", "stone2", "stone3"}) {
            if (play.frame(socket) == 1) return play.use(stone, socket);
        }
    };
}

std::vector<Step> studySteps() {
    const Act openBook = [](Play& play) { play.press({"sofaBook"}); };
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
        {"open the sofa book", {}, empty(Item::SofaBook, openBook, Item::Label)},
        {"read the label", {}, read(Item::Label)},
        {"open the switchboard", {"bg1_hit13", "sw"}, {}},
        {"wire the fan", {"bg1_hit13", "hit8"}, startFan},
        {"take the fan's inset", {"piecezoom"}, take(Item::FanInset)},
        {"open the star box", {"bg1_hit14", "starIronBox"}, take(Item::StarInset)},
        {"take the knight", {}, take(Item::Knight)},
    };
}

}  // namespace

void setWatch(Play& play) {
    // Twice over, since a hand that has only been tapped goes along with the next drag.
    for (int pass = 0; pass < 2 && play.canTap("bigStroke"); ++pass) {
        play.drag("smallStroke", "panelMc14.hit2");
        if (play.canTap("bigStroke")) play.drag("bigStroke", "panelMc14.hit1");
    }
    play.settle();
}

void plugWires(Play& play) {
    const std::vector<std::pair<std::string, std::string>> card{
        {"wire3", "num32"}, {"wire4", "num32"}, {"wire1", "num26"}, {"wire6", "num26"},
        {"wire7", "num26"}, {"wire5", "num29"}, {"wire8", "num29"},
    };
    for (const auto& [wire, socket] : card) play.drag(wire, socket);
}

Route route() {
    return {.level = 2, .waysHome = {"bck_btn", "bg2Way"}, .steps = studySteps()};
}

}  // namespace level2
