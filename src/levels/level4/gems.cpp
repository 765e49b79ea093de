/*
 * Pairs each of four gems with each of four settings and builds the use rules, the restores and
 * the test for a full altar from that one list. Each pair has its own flag, so a setting remembers
 * which gem it holds.
 */
#include "levels/level4/gems.h"

#include <algorithm>
#include <array>

#include "levels/level4/progress.h"

namespace level4 {
namespace {

using namespace rooms;

constexpr int kSettings = 4;

struct Gem {
    Item item;
    int frame;  ///< Of the setting that holds it.
};
constexpr std::array kGems{Gem{Item::Turquoise, 10}, Gem{Item::Amber, 16}, Gem{Item::Sapphire, 3},
                           Gem{Item::Amethyst, 9}};

/// One gem in one setting.
struct Placing {
    Gem gem;
    std::string hole;
    std::string target;
    Flag flag;
};

// Flags are dealt in list order from GemSet: amber in setting 3 is the seventh pair, so it gets
// GemSet + 6, hole3 and hitobj11. Reordering kGems changes what each flag means.
std::vector<Placing> placings() {
    std::vector<Placing> result;
    int flag = static_cast<int>(Flag::GemSet);
    for (const Gem& gem : kGems) {
        for (int setting = 1; setting <= kSettings; ++setting) {
            result.push_back({gem, "swappuz.hole" + std::to_string(setting),
                              "hitobj" + std::to_string(8 + setting), static_cast<Flag>(flag++)});
        }
    }
    return result;
}

}  // namespace

// The pairs are listed once, but their flags are read at each test. Exactly four of the sixteen
// must be set.
Condition allGemsSet() {
    return Condition([every = placings()](const Level& level) {
        const auto made = [&](const Placing& placing) { return Condition(placing.flag).holds(level); };
        return std::ranges::count_if(every, made) == kSettings;
    });
}

// Each rule ends with the same test, so the gems may go in any order.
std::vector<UseRule> gemUses() {
    const Action raiseCurtain = when(allGemsSet(), {send("swappuz", 2), advert()});
    std::vector<UseRule> rules;
    for (const auto& [gem, hole, target, flag] : placings()) {
        rules.push_back({.items = {gem.item},
                         .target = target,
                         .sets = flag,
                         .starts = hole,
                         .frame = gem.frame,
                         .then = {raiseCurtain}});
    }
    return rules;
}

std::vector<Restore> gemRestores() {
    std::vector<Restore> result;
    for (const Placing& each : placings()) result.push_back(restore(each.hole, each.flag, each.gem.frame));
    return result;
}

}  // namespace level4
