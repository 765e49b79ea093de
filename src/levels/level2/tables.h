#pragma once

#include <vector>

#include "levels/level2/progress.h"
#include "rooms/template_a/level.h"

namespace level2 {

// views.cpp
std::vector<rooms::View> views();

// items.cpp
std::vector<rooms::UseRule> uses();
std::vector<rooms::template_a::Container> containers();
std::vector<rooms::template_a::ItemPanel> panels();
rooms::Actions onSelect();
rooms::Actions onClose();

// props.cpp
std::vector<rooms::Prop> props();
std::vector<rooms::Restore> restores();

// Each puzzle has a file of its own, which gives its props and what the tables above need of it.

std::vector<rooms::Prop> locks();
std::vector<rooms::Prop> watch();
std::vector<rooms::Prop> pipes();
std::vector<rooms::Prop> slidingBlocks();
rooms::Restore trayInTheBox();

std::vector<rooms::Prop> switchboard();
rooms::Action wireWires();

std::vector<rooms::Prop> eyeOfHorus();
rooms::Action eyeOfHorusPanelFunc();

std::vector<rooms::Prop> knightsTour();
rooms::Action openChessBoard();
rooms::Action placeKnight();

std::vector<rooms::Prop> bug();
rooms::Action bugFunc();
rooms::Action wakeBugLamp();
rooms::Actions closeBugLightPanel();

std::vector<rooms::Prop> octagon();
rooms::UseRule insetRule();
rooms::Action markOctagonIcon();

std::vector<rooms::Prop> wayOut();
rooms::Actions setUpExit();

}  // namespace level2
