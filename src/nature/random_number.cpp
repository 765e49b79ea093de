/*
 * Makes a seeded source of fractions and uses such a source to shuffle a range of integers.
 */
#include "nature/random_number.h"

#include <cmath>
#include <memory>
#include <random>

namespace nature {

RandomSource seededSource(std::uint64_t seed) {
    // Shared, so that copies of the source draw from one sequence.
    return [engine = std::make_shared<std::mt19937_64>(seed)] {
        // The top 53 bits fill a double exactly, so the result stays below 1.
        return std::ldexp(static_cast<double>((*engine)() >> 11), -53);
    };
}

std::vector<int> randomNumber::generateRandom(int min, int max, const RandomSource& random) {
    std::vector<int> pool;
    for (int number = min; number <= max; ++number) pool.push_back(number);

    // If `min` exceeds `max` the pool is empty, and so is the result.
    std::vector<int> result;
    while (!pool.empty()) {
        // With three left, draws below 0.25 take the first, those from 0.75 the last.
        const auto drawn = pool.begin() + std::lround(random() * static_cast<double>(pool.size() - 1));
        result.push_back(*drawn);
        pool.erase(drawn);
    }
    return result;
}

}  // namespace nature
