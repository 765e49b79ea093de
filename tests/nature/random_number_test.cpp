/*
 * Pins down which numbers generateRandom gives for a range, and how a draw picks the first.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

namespace nature {
namespace {

using testing::ElementsAre;

TEST(Shuffle, GivesEachNumberOnce) {
    const RandomSource random = seededSource(1);
    EXPECT_THAT(randomNumber::generateRandom(3, 8, random), testing::UnorderedElementsAre(3, 4, 5, 6, 7, 8));
    EXPECT_THAT(randomNumber::generateRandom(4, 4, random), ElementsAre(4));
    EXPECT_THAT(randomNumber::generateRandom(5, 4, random), ElementsAre());
}

TEST(Shuffle, DrawsTheEndsOfThePoolHalfAsOften) {
    // From 1 to 3, draws below 0.25 give 1, draws from 0.75 give 3, and the half between gives 2.
    for (const auto& [draw, first] : {std::pair{0.249, 1}, {0.25, 2}, {0.749, 2}, {0.75, 3}}) {
        EXPECT_EQ(randomNumber::generateRandom(1, 3, [draw = draw] { return draw; }).front(), first) << draw;
    }
}

}  // namespace
}  // namespace nature
