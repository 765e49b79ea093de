/*
 * Builds the props for five dial locks and four needle clocks. A dial carries its solution, the
 * condition that must hold first and the actions that follow. A clock hands its needle to
 * upbigFun, which shows the zone judged and, if it is right, has callfn record the clock 300 ms
 * later. The last clock to open takes the player to s33, where the restores find allClocksOpen()
 * true.
 */
#include <array>

#include "levels/level5/tables.h"
#include "puzzles/dials.h"
#include "puzzles/needle.h"

namespace level5 {

using namespace rooms;

namespace {

constexpr int kZones = 4;

struct Clock {
    const char* name;
    int rightZone;
    Flag opens;
    bool advertAtRelease;  ///< Or else only if it is the last of the four to open.
};

// The actions made by clocks() and the timer in upbigFun keep references to these elements, so the
// table must outlive them, as a static one does.
constexpr std::array kClocks{
    Clock{"puzzleda1", 4, Flag::OpenClk1, true},
    Clock{"puzzleda2", 3, Flag::OpenClk2, false},
    Clock{"puzzleda3", 4, Flag::OpenClk3, false},
    Clock{"puzzleda4", 2, Flag::OpenClk4, true},
};

/// The lowest zone under the needle. The right one does not answer until the mural has been seen.
std::optional<int> judgedZone(const Clock& clock, const Context& c) {
    for (int zone = 1; zone <= kZones; ++zone) {
        // Before the mural is seen the right zone is passed over, not refused outright, so a
        // higher zone also under the needle can still be returned.
        const bool answers = zone != clock.rightZone || c.level.isSet(Flag::ClockMuralSeen);
        if (answers && puzzles::pointsAt(c.self, zone)) return zone;
    }
    return std::nullopt;
}

// Records the clock as open, and moves on when it completes the four, in whatever order they were
// solved.
void callfn(const Clock& clock, const Context& c) {
    // Must come before the test below, or the last clock would not count itself.
    c.level.set(clock.opens);
    if (!allClocksOpen().holds(c.level)) return;
    go("s33")(c);
    if (!clock.advertAtRelease) c.level.host().interAdFun();
}

void upbigFun(const Clock& clock, const Context& c) {
    const std::optional<int> zone = judgedZone(clock, c);
    // Frame 1 stands for zone 1 and for no zone alike.
    c.self.child("z1").gotoFrame(zone.value_or(1));
    // An empty optional differs from any number, so a needle on no zone leaves here too.
    if (zone != clock.rightZone) return;
    // The context is copied because the reference may be gone when the timer fires.
    c.self.after(300ms, [&clock, c] { callfn(clock, c); });
    if (clock.advertAtRelease) c.level.host().interAdFun();
}

Prop dial(std::string name, const puzzles::Dial& lock) {
    return {std::move(name), {}, {at(1, {puzzles::wire(lock)})}};
}

}  // namespace

// The first number matches the length of the solution. Effects set their flag before go(), so that
// the restores of the view entered can already show the cabinet open.
std::vector<Prop> dials() {
    return {
        dial("puzzled1", {4, {2, 1, 3, 4}, Flag::LotusFitted, {set(Flag::OpenSymbol), go("s8")}}),
        dial("puzzled2", {6, {3, 4, 3, 2, 1, 3}, Flag::StelaSeen, {set(Flag::OpenCockroach), go("s20")}}),
        dial("puzzled3",
             {4, {2, 3, 2, 2}, Flag::StelaSeen, {set(Flag::OpenPart), consume(Item::Scroll), go("s23")}}),
        dial("puzzled4",
             {4, {8, 7, 2, 5}, always(), {set(Flag::OpenWood), consume(Item::TallySticks), go("s26")}}),
        dial("puzzled5", {.tiles = 13,
                          .solution = {7, 12, 13, 8, 6, 2, 1, 5, 3, 11, 4, 9, 10},
                          .gate = Flag::HoneycombSeen,
                          .effect = {set(Flag::OpenPuzzle), asLevel({send("panel1_mc.puzbox", 3)})},
                          .dropsHandCursor = true}),
    };
}

std::vector<Prop> clocks() {
    std::vector<Prop> props;
    for (const Clock& clock : kClocks) {
        const Action judge = [&clock](const Context& c) { upbigFun(clock, c); };
        props.push_back({clock.name, {}, {at(1, {puzzles::wireNeedle(judge)})}});
    }
    return props;
}

Condition allClocksOpen() {
    return all({Flag::OpenClk1, Flag::OpenClk2, Flag::OpenClk3, Flag::OpenClk4});
}

}  // namespace level5
