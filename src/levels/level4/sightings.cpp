#include "levels/level4/sightings.h"

#include <algorithm>
#include <utility>

namespace level4 {
namespace {

constexpr std::size_t kBeasts = 4;

/// A copy seen from close to may have some of its plaques out of sight.
void wake(const rooms::Actions& live, const rooms::Context& c) {
    for (std::size_t place = 1; place <= kBeasts; ++place) {
        if (stage::Clip* blank = c.self.find("z" + std::to_string(place) + ".blank")) blank->hide();
    }
    rooms::run(live, c);
}

}  // namespace

rooms::Action Sightings::see(Beast beast) const {
    return [record = record_, face = static_cast<int>(beast)](const rooms::Context& c) {
        if (std::ranges::count(record->seen, face) > 0) return;
        record->seen.push_back(face);
        if (record->seen.size() < kBeasts) return;
        // The plaques on show come alive under the player's eyes; the others wake as their views are entered.
        for (const Waiting& one : std::exchange(record->waiting, {})) {
            const auto live = one.live.lock();
            if (stage::Clip* plaques = one.plaques.get(); plaques != nullptr && live)
                wake(*live, {c.level, *plaques});
        }
    };
}

rooms::Action Sightings::plaques(rooms::Actions live) const {
    return [record = record_,
            live = std::make_shared<const rooms::Actions>(std::move(live))](const rooms::Context& c) {
        if (record->seen.size() >= kBeasts) return wake(*live, c);
        std::erase_if(record->waiting, [](const Waiting& one) { return one.plaques.get() == nullptr; });
        record->waiting.push_back({stage::Handle(c.self), live});
    };
}

rooms::Action Sightings::showOrder() const {
    return [record = record_](const rooms::Context& c) {
        int place = 0;
        for (const int face : record->seen)
            rooms::ifPresent("z" + std::to_string(++place), {rooms::gotoFrame(face)})(c);
    };
}

}  // namespace level4
