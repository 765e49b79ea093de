#pragma once

#include <gtest/gtest.h>

#include "support/play.h"

/// The tests that every level must pass. A level joins with
/// `INSTANTIATE_TEST_SUITE_P(Level3, Playthrough, testing::Values(route()));`
class Playthrough : public testing::TestWithParam<support::Route> {};
