#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/play.h"

/// The tests that every level must pass. A level joins with
/// `INSTANTIATE_TEST_SUITE_P(Level3, Playthrough, testing::Values(route()));`
class Playthrough : public testing::TestWithParam<support::Route> {};

/// A thing drawn in a view that cannot work it, whose hot spot leads to the view that can, until the route's
/// step that takes it or finishes with it; from then on the hot spot answers no tap.
struct Lead {
    std::string via;  ///< The tap from the first room to the view that shows it.
    std::string view;
    std::string hotSpot;
    std::string leadsTo;
    std::string doneBy;
};

/// Plays the route through, and tries every lead at the start and after each step that ends one.
void expectLeadsUntilDone(support::Play& play, const support::Route& route, const std::vector<Lead>& leads);
