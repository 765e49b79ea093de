/*
 * Builds the walkthrough of level 6, from taking the torch to walking out. Each step names the
 * taps that lead to its view and the act done there; where the act is empty, seeing the view is
 * all that is wanted. Two acts are written out as functions because a plain press or use would end
 * the step too soon. The tests look steps up by name and stop between them, so renaming, splitting
 * or moving one changes what they check.
 */
#include "levels/level6/route.h"

#include "levels/level6/progress.h"
#include "support/acts.h"

namespace level6 {
namespace {

using namespace support::acts;
using support::Play;

/// The back button is away until the papyrus is taken, so no other step could follow the blow.
void breakJar(Play& play) {
    // This is the first of the two blows the hammer lasts for, so it is still in the bar for the
    // plaster, which is the next step.
    play.use(Item::Hammer, "hitobj2");
    play.take(Item::Papyrus);
}

/// No blocker is up while the leaves swing, so nothing else would wait for them.
void openDoor(Play& play) {
    // The step after this one is a bare tap on escape1, so the waiting has to be done here.
    play.press({"villclick"});
    play.settle();
}

}  // namespace

// Steps that read a clue must stay ahead of the lock they serve: with the stela unread, the code
// that wins the game does nothing. The stones are one item used four times, on hitobj9 to
// hitobj12, and leave the bar only with the fourth. The hammer is taken by a step that stays, in
// the view where the fire was just lit. Walking out comes last because it ends the game, a little
// over three seconds after its tap.
support::Route route() {
    // The level number must agree with the steps, as the shared tests start their game from it.
    return {6,
            {"backbtn", "object3"},
            {
                {"take the torch", {"hit1"}, take(Item::Torch)},
                {"light the fire", {"hit4"}, use(Item::Torch, "hitobj1")},
                {"take the hammer", {}, take(Item::Hammer), true},
                {"break the jar", {"hit5"}, breakJar},
                {"break the plaster", {"hit7"}, use(Item::Hammer, "hitobj3")},
                {"take the blade", {"hit7"}, take(Item::Blade)},
                {"read the papyrus", {}, inPanelOf(Item::Papyrus, press("keys1"))},
                {"open the casket", {"hit6", "hita1"}, dial({4, 1, 3, 2})},
                {"take the hilt", {"hit6"}, take(Item::Hilt)},
                {"fit the hilt", {}, inPanelOf(Item::Blade, use(Item::Hilt, "hitobj4"))},
                {"take the dagger", {}, inPanelOf(Item::Blade, take(Item::Dagger))},
                {"cut the straps", {"hit9"}, use(Item::Dagger, "hitobj5")},
                {"read the shrine's plate", {"hit9", "zoombox"}, {}},
                {"open the slab", {"hit10"}, dial({4, 1, 2, 3, 3, 2, 1, 4})},
                {"take the stones", {"hit11"}, take(Item::Stones)},
                {"set the first stone", {"hit12"}, use(Item::Stones, "hitobj9")},
                {"set the second stone", {"hit12"}, use(Item::Stones, "hitobj10")},
                {"set the third stone", {"hit12"}, use(Item::Stones, "hitobj11")},
                {"set the fourth stone", {"hit12"}, use(Item::Stones, "hitobj12")},
                {"take the crank", {"hit12"}, take(Item::Crank)},
                {"raise the cage", {"hit13"}, use(Item::Crank, "hitobj6")},
                {"take the cat", {"hit13"}, take(Item::Cat)},
                {"return the cat", {"hit15", "hita3"}, use(Item::Cat, "hitobj14")},
                {"read the stela", {"hit14"}, {}},
                {"win the game", {"hit15", "hita3"}, dial({1, 4, 9, 8, 7, 6, 3, 5, 2})},
                {"take the chest", {"hit15"}, take(Item::Chest)},
                {"take the key", {"hit8"}, take(Item::Key)},
                {"unlock the chest", {}, inPanelOf(Item::Chest, use(Item::Key, "hitobj7"))},
                {"take the cartouche", {}, inPanelOf(Item::Chest, take(Item::Cartouche))},
                {"open the cartouche", {}, inPanelOf(Item::Cartouche, press("boxclick"))},
                {"take the scarab", {}, inPanelOf(Item::Cartouche, take(Item::Scarab))},
                {"open the coffin", {"hit9"}, press("zoombox1")},
                {"set the scarab", {"hit9", "zoombox3"}, use(Item::Scarab, "hitobj8")},
                {"take the pyramid", {"hit9", "zoombox3"}, take(Item::Pyramid)},
                {"take the capstone", {"hit9", "zoombox3"}, take(Item::Capstone)},
                {"crown the pyramid", {}, inPanelOf(Item::Pyramid, use(Item::Capstone, "hitobj13"))},
                {"take the sun", {}, inPanelOf(Item::Pyramid, take(Item::Sun))},
                {"read the chart", {"hit2"}, {}},
                {"open the star", {"hit3", "hita2"}, dial({4, 2, 3, 1, 3, 2, 4, 2})},
                {"press the star", {"hit3"}, press("buttons")},
                {"set the sun", {}, use(Item::Sun, "hitobj15")},
                {"open the door", {}, openDoor},
                {"walk out", {}, [](Play& play) { play.tap("escape1"); }},
            }};
}

}  // namespace level6
