#include "levels/level5/route.h"

#include "levels/level5/progress.h"

namespace level5 {

using support::Play;
using support::Step;

namespace {

using Taps = std::vector<std::string>;
using Act = std::function<void(Play&)>;

Taps inCrypt(Taps taps) {
    taps.insert(taps.begin(), {"hit10", "secndclick"});
    return taps;
}

Taps onQuay(Taps taps) {
    taps.insert(taps.begin(), "blue2");
    return inCrypt(std::move(taps));
}

Act takes(Item item) {
    return [item](Play& play) { play.take(item); };
}

Act uses(Item item, const std::string& target) {
    return [=](Play& play) { play.use(item, target); };
}

Act taps(const std::string& path) {
    return [path](Play& play) { play.press({path}); };
}

Act dials(const std::vector<int>& faces) {
    return [faces](Play& play) { play.dial(faces); };
}

Act inPanelOf(Item item, const Act& act) {
    return [=](Play& play) {
        play.open(item);
        act(play);
    };
}

Act placesStar(Item star) {
    return inPanelOf(Item::StarBoard, [star](Play& play) {
        int socket = 18;
        while (socket < 21 && !play.canTap("hitobj" + std::to_string(socket))) ++socket;
        play.use(star, "hitobj" + std::to_string(socket));
    });
}

void setClocks(Play& play) {
    int clock = 0;
    for (const int zone : {4, 3, 4, 2}) setClock(play, ++clock, zone);
    play.settle();
}

void burnMummy(Play& play) {
    play.settle();
    play.use(Item::Torch, "hitobj17");
    play.settle();
}

}  // namespace

void setClock(Play& play, int clock, int zone) {
    const std::string name = "puzzleda" + std::to_string(clock);
    play.drag(name + ".bigneedle", name + ".hit" + std::to_string(zone));
}

void knock(Play& play, int times) {
    play.press(Taps(static_cast<std::size_t>(times), "hands"));
}

support::Route route() {
    std::vector<Step> steps{
        {"take the torch", {"hit1"}, takes(Item::Torch)},
        {"light the candle", {"hit3"}, uses(Item::Torch, "hitobj1")},
        {"take the lotus", {"hit3"}, takes(Item::Lotus)},
        {"lift the shutters", {"hit5"}, uses(Item::Lotus, "hitobj4")},
        {"open the lotus lock", {"hit6", "hita2"}, dials({2, 1, 3, 4})},
        {"take the key", {"hit6"}, takes(Item::Key)},
        {"unlock the chest", {"hit7", "hita1"}, uses(Item::Key, "hitobj2")},
        {"open the chest", {"hit7"}, taps("lock1")},
        {"take the honeycomb box", {"hit7"}, takes(Item::HoneycombBox)},
        {"lift its lid", {}, inPanelOf(Item::HoneycombBox, taps("woodbox"))},
        {"solve the honeycomb",
         {"hit8"},
         inPanelOf(Item::HoneycombBox, dials({7, 12, 13, 8, 6, 2, 1, 5, 3, 11, 4, 9, 10}))},
        {"take the crank", {}, inPanelOf(Item::HoneycombBox, takes(Item::Crank))},
        {"fit the crank", {"hit9"}, uses(Item::Crank, "hitobj5")},
        {"take the cog", {"hit2"}, takes(Item::Cog)},
        {"fit the cog", {"hit4"}, uses(Item::Cog, "hitobj3")},
        {"turn the cog", {"hit4"}, taps("gearclick")},
        {"turn the crank", {"hit9"}, taps("handrotate")},
        {"turn the crank again", {"hit9"}, taps("handrotate1")},
        {"take the plate", {"hit4"}, takes(Item::Plate)},
        {"take the sceptre", {"hit4", "stick1"}, takes(Item::Sceptre)},
        {"open the door", {"hit10"}, uses(Item::Sceptre, "hitobj6")},

        {"read the stela", onQuay({"hitk1"}), {}},
        {"take the knife", onQuay({"hitk2"}), takes(Item::Knife)},
        {"take the red box", onQuay({"hitk5"}), takes(Item::RedBox)},
        {"open the scarab lock", inCrypt({"hitj2", "hita3"}), dials({3, 4, 3, 2, 1, 3})},
        {"take the scarab", inCrypt({"hitj2"}), takes(Item::Scarab)},
        {"give the scarab", {"hit11"}, uses(Item::Scarab, "hitobj8")},
        {"take the star board", {"hit11"}, takes(Item::StarBoard)},
        {"take the scroll", {"hit11"}, takes(Item::Scroll)},
        {"read the scroll", {}, inPanelOf(Item::Scroll, taps("clues1"))},
        {"open the pyramid lock", inCrypt({"hitj3", "hita4"}), dials({2, 3, 2, 2})},
        {"take the tally sticks", inCrypt({"hitj3"}), takes(Item::TallySticks)},
        {"cut their cord", {}, inPanelOf(Item::TallySticks, uses(Item::Knife, "hitobj9"))},
        {"open the diamond lock", onQuay({"hitk3", "hita5"}), dials({8, 7, 2, 5})},
        {"take the diamond", onQuay({"hitk3"}), takes(Item::Diamond)},
        {"give the diamond", {"hit12"}, uses(Item::Diamond, "hitobj10")},
        {"take the lioness's star", {"hit12"}, takes(Item::LionessStar)},
        {"take the tablet", {"hit12"}, takes(Item::Tablet)},
        {"read the tablet", {}, inPanelOf(Item::Tablet, taps("cluesg"))},
        {"knock", {"hit13"}, [](Play& play) { knock(play, 4); }},
        {"take the disc", {"hit13", "zoomhand"}, takes(Item::SteelDisc)},
        {"roll the stone", {"hit13", "zoomhand", "zoomhole"}, taps("round1")},
        {"take the pedestal's star", {"hit13", "zoomhand", "zoomhole"}, takes(Item::PedestalStar)},
        {"fit the disc", onQuay({"hitk4"}), uses(Item::SteelDisc, "hitobj11")},
        {"uncover the clocks", onQuay({"hitk4"}), taps("zoomround1")},
        {"read the mural", inCrypt({"hitj4"}), {}},
        {"set the clocks", onQuay({"hitk4", "zoomround"}), setClocks},
        {"take the eye", onQuay({"hitk4"}), takes(Item::Eye)},

        {"fit the plate", inCrypt({"hitj1"}), uses(Item::Plate, "hitobj7")},
        {"give the eye", {"hit14"}, uses(Item::Eye, "hitobj12")},
        {"burn the mummy", {}, burnMummy, true},
        {"take the heart", inCrypt({"mum"}), takes(Item::Heart)},
        {"give the heart", {"hit15"}, uses(Item::Heart, "hitobj13")},
        {"take the ram's star", {"hit15"}, takes(Item::RamStar)},
        {"take its other star", {"hit15"}, takes(Item::SecondRamStar)},
        {"place a star", {}, placesStar(Item::SecondRamStar)},
        {"place a second star", {}, placesStar(Item::LionessStar)},
        {"place a third star", {}, placesStar(Item::RamStar)},
        {"place the last star", {}, placesStar(Item::PedestalStar)},
        {"take the crescent", {}, inPanelOf(Item::StarBoard, takes(Item::Crescent))},
        {"give the crescent", {"hit16"}, uses(Item::Crescent, "hitobj14")},
        {"take the fish", {"hit16"}, takes(Item::Fish)},
        {"open the red box", {}, inPanelOf(Item::RedBox, uses(Item::Fish, "hitobj15"))},
        {"take the oar", {}, inPanelOf(Item::RedBox, takes(Item::Oar))},
        {"fit the oar", onQuay({"hitk6"}), uses(Item::Oar, "hitobj16")},
        {"pull the oar", onQuay({"hitk6"}), taps("boathand")},
        {"raise the gate", onQuay({"zoomship"}), taps("escape1")},
    };
    return {5, {"backbtn", "blue3", "blue1"}, std::move(steps)};
}

}  // namespace level5
