#include "levels/level2/route.h"
#include "levels/playthrough.h"

INSTANTIATE_TEST_SUITE_P(Level2, Playthrough, testing::Values(level2::route()));
