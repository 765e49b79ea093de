#pragma once

#include <memory>
#include <vector>

#include "puzzles/dials.h"
#include "stage/clip.h"

namespace level4 {

/// Numbered by their faces on the lock.
enum class Beast { Cat = 1, Hippo, Scorpion, Hare };

/// The order in which the player first saw the four beasts, which is what opens their lock. Copies share one
/// record.
class Sightings {
public:
    rooms::Action see(Beast beast) const;

    /// Too few to open the lock until all four have been seen.
    puzzles::Faces order() const {
        return puzzles::Faces(std::shared_ptr<const std::vector<int>>(record_, &record_->seen));
    }

    /// The lock's plaques z1 to z4 below the acting clip, close-up or copy. They stand blank until all four
    /// beasts have been seen, or a beast met first on the lock would spoil the order it asks for; from then
    /// on they show their beasts and `live` acts, at once if the plaques are on show when the last beast is
    /// seen.
    rooms::Action plaques(rooms::Actions live) const;

    /// Turns the plaques z1 to z4 of the acting clip to that order, as far as the view has them in sight.
    rooms::Action showOrder() const;

private:
    /// Plaques on show before the last beast has been met. The lock's own actions hold the record, so the
    /// record holds them only weakly.
    struct Waiting {
        stage::Handle plaques;
        std::weak_ptr<const rooms::Actions> live;
    };
    struct Record {
        std::vector<int> seen;
        std::vector<Waiting> waiting;
    };

    std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

}  // namespace level4
