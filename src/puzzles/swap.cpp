/*
 * Exchanges tile faces by pairs of taps. The wired action makes a `Swap`, has the acting clip keep
 * it, and deals: the tiles are shuffled, then each gets a tap handler. The handlers hold the
 * `Swap` by address, so they rely on that clip to keep it. A completed pair trades frames through
 * `swapFaces`, and `judge` tries the lock.
 */
#include "puzzles/swap.h"

#include <utility>

#include "rooms/level.h"

namespace puzzles {
namespace {

using rooms::Context;
using stage::Clip;

class Swap {
public:
    Swap(TileLock lock, const Context& context) : lock_(std::move(lock)), context_(context) {}

    void deal() {
        shuffle(lock_.tiles)(context_);
        for (const auto& name : lock_.tiles) {
            Clip& tile = context_.self.child(name);
            context_.level.wire(tile, [this, &tile] { tap(tile); });
        }
    }

private:
    void tap(Clip& tile) {
        // The first tap stores its tile and yields null; the second yields that tile and clears
        // the field, so a third starts a new pair. A tile tapped twice is paired with itself and
        // keeps its face.
        Clip* first = std::exchange(first_, first_ == nullptr ? &tile : nullptr);
        if (first != nullptr) swapFaces(*first, tile);

        if (!lock_.testedAfter) {
            judge();
        } else if (first != nullptr) {
            context_.self.after(*lock_.testedAfter, [this] { judge(); });
        }
    }

    void judge() {
        if (!tryToOpen(lock_, context_)) return;
        for (const auto& name : lock_.tiles) context_.self.child(name).setHandCursor(false);
    }

    TileLock lock_;
    Context context_;
    Clip* first_ = nullptr;  ///< The tile that waits for a partner.
};

}  // namespace

void swapFaces(Clip& one, Clip& other) {
    // Read before `one` moves, or `other` would be sent to its own frame.
    const int face = one.frame();
    one.gotoFrame(other.frame());
    other.gotoFrame(face);
}

rooms::Action wireSwap(TileLock lock) {
    return
        [lock = std::move(lock)](const Context& c) { c.self.keep(std::make_shared<Swap>(lock, c)).deal(); };
}

}  // namespace puzzles
