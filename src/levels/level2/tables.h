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
rooms::Action barrelLock();
rooms::Action cubeLock();
rooms::Action dialLock();

// watch.cpp
rooms::Action wireWatchHands();

// wires.cpp
rooms::Action wireSwitchboard();

// pipes.cpp, sliding_blocks.cpp, eye_of_horus.cpp and knights_tour.cpp: each set-up is its panel's.
rooms::Actions setUpPipes();
rooms::Action openPipePanelFn();
rooms::Actions setUpBlocks();
rooms::Action openBlockPuzPanel();
rooms::Actions setUpEyeOfHorus();
rooms::Action eyeOfHorusPanelFunc();
rooms::Actions setUpChessBoard();
rooms::Action openChessBoard();
rooms::Action placeKnight();

// bug.cpp
rooms::Action bugFunc();
rooms::Action openFinalBugPuz();
rooms::Action wakeBugLamp();
rooms::Actions closeBugLightPanel();

// octagon.cpp
rooms::UseRule insetRule();
rooms::Action markOctagonIcon();

// exit.cpp
rooms::Actions setUpExit();
std::vector<rooms::FrameScript> exitLevers();

inline rooms::Condition allShardsSet() {
    return rooms::all({Flag::Shard1Set, Flag::Shard2Set, Flag::Shard3Set, Flag::Shard4Set, Flag::Shard5Set});
}

inline rooms::Condition bothEyesSet() {
    return rooms::all({Flag::LeftEyeSet, Flag::RightEyeSet});
}

inline rooms::Condition allStonesSet() {
    return rooms::all({Flag::Stone1Set, Flag::Stone2Set, Flag::Stone3Set});
}

}  // namespace level2
