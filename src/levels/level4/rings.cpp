/*
 * Runs the lock of two turning rings: it shuffles their eight tokens, wires the buttons and opens
 * the way to s12 once the gold ring matches its clue. A turn changes a ring's rotation and a swap
 * changes the frames of two tokens, so the state lives in the clips and is read afresh for each
 * test. RingSeen must be set before a match counts.
 */
#include "levels/level4/rings.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "levels/level4/progress.h"
#include "puzzles/swap.h"
#include "rooms/level.h"

namespace level4 {
namespace {

using namespace rooms;
using stage::Clip;

constexpr double kQuarter = 90;
constexpr int kGold = 1;
constexpr int kSpare = 2;

/// The eye, the ankh, the lotus and the fish, from the place that faces the spare ring.
constexpr Tokens kClue{2, 1, 3, 4};

// The button and tween callbacks hold a bare this, so the object must outlive them; puzzlec4() has
// the clip keep it.
class Rings {
public:
    explicit Rings(const Context& context) : context_(context) {}

    void buttonfunc() {
        puzzles::shuffle({"rot1.s1", "rot1.s2", "rot1.s3", "rot1.s4",  //
                          "rot2.s1", "rot2.s2", "rot2.s3", "rot2.s4"})(context_);
        wireButtons(kGold);
        wireButtons(kSpare);
    }

private:
    Clip& ring(int which) const { return context_.self.child("rot", which); }
    Clip& turnButton(int which) const { return context_.self.child("puz.r", which); }
    Clip& swapButton() const { return context_.self.child("bt"); }
    double rotation(int which) const { return ring(which).pose().rotation; }

    void wireButtons(int which) {
        context_.level.wire(turnButton(which), [this, which] { turn(which); });
        context_.level.wire(swapButton(), [this] { swap(); });
    }

    void turn(int which) {
        context_.level.unwire(turnButton(which));
        context_.level.unwire(swapButton());
        ring(which).tween({{&stage::Pose::rotation, rotation(which) + kQuarter}}, 1s,
                          [this, which] { turned(which); });
    }

    void turned(int which) {
        wireButtons(which);
        // Turning the spare ring cannot alter the gold one, so only a gold turn is tested here; a
        // swap makes its own test.
        if (which != kGold || !solved()) return;
        open();
        if (rotation(kGold) == -kQuarter) context_.level.host().interAdFun();
    }

    /// The end of either turn gives the button back, so the other ring may still be on its way.
    void swap() {
        // A ring in mid-turn has no facing seat, and a press made then exchanges nothing.
        const auto gold = facingSeat(rotation(kGold));
        const auto spare = facingSeat(rotation(kSpare));
        if (gold && spare) puzzles::swapFaces(ring(kGold).child("s", *gold), ring(kSpare).child("s", *spare));
        if (solved()) open();
    }

    bool solved() const {
        Tokens tokens{};
        std::ranges::generate(tokens,
                              [this, seat = 0]() mutable { return ring(kGold).child("s", ++seat).frame(); });
        return context_.level.isSet(Flag::RingSeen) && looksRight(tokens, rotation(kGold));
    }

    void open() { after(300ms, {set(Flag::Openrotate), go("s12")})(context_); }

    Context context_;
};

}  // namespace

// At 90 the result is seat 2; at -90 it is (-1 + 4) % 4 + 1 = 4. The added 4 keeps the remainder
// from going negative for rotations down to -360.
std::optional<int> facingSeat(double rotation) {
    if (std::fmod(rotation, kQuarter) != 0) return std::nullopt;
    return (static_cast<int>(rotation / kQuarter) + 4) % 4 + 1;
}

// The tokens are read from the facing seat onwards: at 90, {4, 2, 1, 3} starts from seat 2,
// becomes {2, 1, 3, 4} and matches.
bool looksRight(const Tokens& tokens, double rotation) {
    const auto seat = facingSeat(rotation);
    if (!seat) return false;
    Tokens byPlace{};
    std::ranges::rotate_copy(tokens, tokens.begin() + (*seat - 1), byPlace.begin());
    return byPlace == kClue;
}

Action puzzlec4() {
    return after(300ms, {[](const Context& c) { c.self.keep(std::make_shared<Rings>(c)).buttonfunc(); }});
}

}  // namespace level4
