#include "levels/level6/level6.h"

#include "levels/level6/tables.h"

namespace level6 {

using namespace rooms;

template_b::Design design() {
    return {
        .rooms =
            {
                .views = views(),
                .props = props(),
                .restores = restores(),
                .uses = uses(),
                // Breaking the jar took the back button away, so that the papyrus could not be left in it.
                .onPickUp = {when(taken(Item::Papyrus), {once(Flag::BackButtonReturned, {show("backbtn")})})},
                // Nobody leaves the fire without the axe.
                .onBack = {when(Flag::FireLit, {give(Item::Hammer)})},
                .nextPage = "escapepage",
            },
        .panels = panels(),
        .coverStaysWhileClosing = true,
    };
}

}  // namespace level6
