/*
 * Builds actions that turn tiles and test them against a solution. A tap on a wired tile, decoy or
 * not, steps its frame and leads to `tryToOpen`, at once or after a delay. The lock made from a
 * `Dial` goes through the same path, with its effect packed into the solved actions.
 */
#include "puzzles/dials.h"

#include <algorithm>

#include "rooms/level.h"

namespace puzzles {
namespace {

using namespace rooms;

stage::Gesture gestureOf(const TileLock& lock, const Context& c) {
    return lock.gesture.value_or(c.level.gesture());
}

Tiles turning(const TileLock& lock) {
    Tiles all = lock.tiles;
    all.insert(all.end(), lock.decoys.begin(), lock.decoys.end());
    return all;
}

void deal(const Tiles& tiles, const std::vector<int>& faces, const stage::Clip& holder) {
    // Frames count from 1. Too few faces throw, and spare ones are ignored.
    for (std::size_t i = 0; i < tiles.size(); ++i) holder.child(tiles[i]).gotoFrame(faces.at(i));
}

}  // namespace

Tiles numbered(const std::string& prefix, int count) {
    Tiles tiles;
    for (int n = 1; n <= count; ++n) tiles.push_back(prefix + std::to_string(n));
    return tiles;
}

bool tryToOpen(const TileLock& lock, const Context& c) {
    const auto shown = [&](const std::string& tile) { return c.self.child(tile).frame(); };
    // The solution is read afresh at each test, so one that is worked out during play counts as it
    // stands now. A solution of another length than the tiles never matches.
    if (!lock.gate.holds(c.level) || !std::ranges::equal(lock.tiles, *lock.solution, {}, shown)) return false;
    if (!lock.staysLive) {
        // The buttons go before the solved actions run, so that a further tap cannot open the lock
        // twice. Decoys stop too.
        for (const auto& tile : turning(lock)) c.self.child(tile).off(gestureOf(lock, c));
    }
    run(lock.solved, c);
    return true;
}

Action wire(TileLock lock) {
    // One copy of the lock is shared by all the handlers and by tests still waiting, which run
    // after this action has returned.
    return [shared = std::make_shared<const TileLock>(std::move(lock))](const Context& c) {
        const auto judge = [shared, c] { tryToOpen(*shared, c); };
        for (const auto& name : turning(*shared)) {
            stage::Clip& tile = c.self.child(name);
            tile.makeButton(gestureOf(*shared, c), [shared, c, judge, &tile] {
                // Wraps round: of 4 frames, 3 leads to 4, and 4 to 4 % 4 + 1 = 1.
                tile.gotoFrame(tile.frame() % tile.frameCount() + 1);
                if (!shared->testedAfter) return judge();
                // The test sees the faces as they are when it runs, so taps made during the wait
                // count.
                c.self.after(*shared->testedAfter, judge);
            });
        }
    };
}

Action wire(const Dial& dial) {
    const Tiles tiles = numbered("z", dial.tiles);
    const Action effect = after(300ms, dial.effect);
    Actions solved{advert(), dial.outlivesView ? asLevel({effect}) : effect};
    if (dial.dropsHandCursor) {
        solved.emplace_back([tiles](const Context& c) {
            for (const auto& tile : tiles) c.self.child(tile).setHandCursor(false);
        });
    }
    return after(
        dial.wiredAfter,
        {wire(TileLock{.tiles = tiles, .solution = dial.solution, .gate = dial.gate, .solved = solved})});
}

Action showFaces(Tiles tiles, Faces faces) {
    return [tiles = std::move(tiles), faces = std::move(faces)](const Context& c) {
        deal(tiles, *faces, c.self);
    };
}

Action shuffle(Tiles tiles) {
    return [tiles = std::move(tiles)](const Context& c) {
        deal(tiles, c.level.host().generateRandom(1, static_cast<int>(tiles.size())), c.self);
    };
}

}  // namespace puzzles
