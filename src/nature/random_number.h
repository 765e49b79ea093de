#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace nature {

/// Draws a number, uniform in [0, 1).
using RandomSource = std::function<double()>;

/// The same draws for the same seed, on any platform.
RandomSource seededSource(std::uint64_t seed);

class randomNumber {  // NOLINT(readability-identifier-naming)
public:
    /// Every integer from `min` to `max` once, in random order. At each draw the first and the last of those
    /// left are half as likely as the others.
    static std::vector<int> generateRandom(int min, int max, const RandomSource& random);
};

}  // namespace nature
