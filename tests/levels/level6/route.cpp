#include "levels/level6/route.h"

#include "levels/level6/progress.h"

namespace level6 {
namespace {

using support::Play;
using Act = std::function<void(Play&)>;

Act takes(Item item) {
    return [item](Play& play) { play.take(item); };
}

Act uses(Item item, const std::string& target) {
    return [item, target](Play& play) { play.use(item, target); };
}

Act dials(const std::vector<int>& faces) {
    return [faces](Play& play) { play.dial(faces); };
}

Act presses(const std::string& button) {
    return [button](Play& play) { play.press({button}); };
}

Act inPanelOf(Item item, const Act& act) {
    return [item, act](Play& play) {
        play.open(item);
        act(play);
    };
}

/// The back button is away until the papyrus is taken, so no other step could follow the blow.
void breakJar(Play& play) {
    play.use(Item::Hammer, "hitobj2");
    play.take(Item::Papyrus);
}

}  // namespace

support::Route route() {
    return {6,
            {"backbtn", "object3"},
            {
                {"take the torch", {"hit1"}, takes(Item::Torch)},
                {"light the fire", {"hit4"}, uses(Item::Torch, "hitobj1")},
                {"take the hammer", {}, takes(Item::Hammer), true},
                {"break the jar", {"hit5"}, breakJar},
                {"break the plaster", {"hit7"}, uses(Item::Hammer, "hitobj3")},
                {"take the blade", {"hit7"}, takes(Item::Blade)},
                {"read the papyrus", {}, inPanelOf(Item::Papyrus, presses("keys1"))},
                {"open the casket", {"hit6", "hita1"}, dials({4, 1, 3, 2})},
                {"take the hilt", {"hit6"}, takes(Item::Hilt)},
                {"fit the hilt", {}, inPanelOf(Item::Blade, uses(Item::Hilt, "hitobj4"))},
                {"take the dagger", {}, inPanelOf(Item::Blade, takes(Item::Dagger))},
                {"cut the cord", {"hit9"}, uses(Item::Dagger, "hitobj5")},
                {"read the shrine's plate", {"hit9", "zoombox"}, {}},
                {"open the slab", {"hit10"}, dials({4, 1, 2, 3, 3, 2, 1, 4})},
                {"take the stones", {"hit11"}, takes(Item::Stones)},
                {"set the first stone", {"hit12"}, uses(Item::Stones, "hitobj9")},
                {"set the second stone", {"hit12"}, uses(Item::Stones, "hitobj10")},
                {"set the third stone", {"hit12"}, uses(Item::Stones, "hitobj11")},
                {"set the fourth stone", {"hit12"}, uses(Item::Stones, "hitobj12")},
                {"take the crank", {"hit12"}, takes(Item::Crank)},
                {"raise the cage", {"hit13"}, uses(Item::Crank, "hitobj6")},
                {"take the cat", {"hit13"}, takes(Item::Cat)},
                {"return the cat", {"hit15", "hita3"}, uses(Item::Cat, "hitobj14")},
                {"read the stela", {"hit14"}, {}},
                {"win the game", {"hit15", "hita3"}, dials({1, 4, 9, 8, 7, 6, 3, 5, 2})},
                {"take the chest", {"hit15"}, takes(Item::Chest)},
                {"take the key", {"hit8"}, takes(Item::Key)},
                {"unlock the chest", {}, inPanelOf(Item::Chest, uses(Item::Key, "hitobj7"))},
                {"take the cartouche", {}, inPanelOf(Item::Chest, takes(Item::Cartouche))},
                {"open the cartouche", {}, inPanelOf(Item::Cartouche, presses("boxclick"))},
                {"take the scarab", {}, inPanelOf(Item::Cartouche, takes(Item::Scarab))},
                {"open the coffin", {"hit9"}, presses("zoombox1")},
                {"set the scarab", {"hit9", "zoombox3"}, uses(Item::Scarab, "hitobj8")},
                {"take the pyramid", {"hit9", "zoombox3"}, takes(Item::Pyramid)},
                {"take the capstone", {"hit9", "zoombox3"}, takes(Item::Capstone)},
                {"crown the pyramid", {}, inPanelOf(Item::Pyramid, uses(Item::Capstone, "hitobj13"))},
                {"take the sun", {}, inPanelOf(Item::Pyramid, takes(Item::Sun))},
                {"read the chart", {"hit2"}, {}},
                {"open the star", {"hit3", "hita2"}, dials({4, 2, 3, 1, 3, 2, 4, 2})},
                {"press the star", {"hit3"}, presses("buttons")},
                {"set the sun", {}, uses(Item::Sun, "hitobj15")},
                {"open the door",
                 {},
                 [](Play& play) {
                     play.press({"villclick"});
                     play.settle();
                 }},
                {"walk out", {}, [](Play& play) { play.tap("escape1"); }},
            }};
}

}  // namespace level6
