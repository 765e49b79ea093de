#include "levels/level4/sightings.h"

#include <algorithm>

namespace level4 {

rooms::Action Sightings::see(Beast beast) const {
    return [seen = seen_, face = static_cast<int>(beast)](const rooms::Context&) {
        if (std::ranges::count(*seen, face) == 0) seen->push_back(face);
    };
}

rooms::Action Sightings::showOrder() const {
    return [seen = seen_](const rooms::Context& c) {
        int place = 0;
        for (const int face : *seen)
            rooms::ifPresent("z" + std::to_string(++place), {rooms::gotoFrame(face)})(c);
    };
}

}  // namespace level4
