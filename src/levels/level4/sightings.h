#pragma once

#include <memory>
#include <vector>

#include "puzzles/dials.h"

namespace level4 {

/// Numbered by their faces on the lock.
enum class Beast { Cat = 1, Hippo, Scorpion, Hare };

/// The order in which the player first saw the four beasts, which is what opens their lock. Copies share one
/// record.
class Sightings {
public:
    rooms::Action see(Beast beast) const;

    /// Too few to open the lock until all four have been seen.
    puzzles::Faces order() const { return puzzles::Faces(seen_); }

    /// Turns the plaques z1 to z4 of the acting clip to that order, as far as the view has them in sight.
    rooms::Action showOrder() const;

private:
    std::shared_ptr<std::vector<int>> seen_ = std::make_shared<std::vector<int>>();
};

}  // namespace level4
