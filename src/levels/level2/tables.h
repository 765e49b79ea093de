#pragma once

#include <vector>

#include "levels/level2/progress.h"
#include "rooms/template_a/level.h"

namespace level2 {

// views.cpp
std::vector<rooms::View> views();

// props.cpp
std::vector<rooms::Prop> props();
std::vector<rooms::Restore> restores();

// items.cpp
std::vector<rooms::UseRule> uses();
std::vector<rooms::template_a::Container> containers();
std::vector<rooms::template_a::ItemPanel> panels();
rooms::Actions onSelect();
rooms::Actions onClose();

// locks.cpp: each wires the tiles below the acting clip.
rooms::Action falconLock();
rooms::Action jackalLock();
rooms::Action letterLock();

// watch.cpp
rooms::Action wireWatchHands();

// wires.cpp
rooms::Action wireSwitchboard();

inline rooms::Condition bothEyesSet() {
    return rooms::all({Flag::LeftEyeSet, Flag::RightEyeSet});
}

inline rooms::Condition allStonesSet() {
    return rooms::all({Flag::Stone1Set, Flag::Stone2Set, Flag::Stone3Set});
}

}  // namespace level2
