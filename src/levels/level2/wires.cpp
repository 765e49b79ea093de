/*
 * Lets the player drag eight wires to the sockets and starts the fan when each is where it
 * belongs. A press begins a drag, and the release plugs the wire, sends it home and tests the
 * board. The state is held in the frames of the clips themselves, so the plugging has to come
 * before the test.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "levels/level2/tables.h"

// Eight wires are dropped on three sockets to start the fan.
namespace level2 {

using namespace rooms;
using stage::Clip;

namespace {

/// Where a wire is plugged, which is also the frame that it and its lead show.
enum Socket { Loose = 1, Sun, Moon, Star };

// The first entry is for wire 1, which must show frame 3, the Moon. Wire 2 must be left Loose, so
// plugging it in spoils an otherwise right board.
constexpr std::array kWiring{Moon, Loose, Sun, Sun, Star, Moon, Moon, Star};
constexpr int kWires = kWiring.size();
constexpr int kSpareWire = 2;

struct Zone {
    std::string_view name;
    Socket socket;
};

/// The first that a wire touches takes it.
constexpr std::array kZones{Zone{"num32", Sun}, Zone{"num26", Moon}, Zone{"num29", Star},
                            Zone{"wiresHits", Loose}};

// The counter relies on the entries being visited in order; the first wrong wire ends the test.
bool wiredRightly(const Clip& board) {
    int number = 0;
    return std::ranges::all_of(
        kWiring, [&](Socket socket) { return board.child("wire", ++number).frame() == socket; });
}

void plug(const Clip& board, int number) {
    Clip& wire = board.child("wire", number);
    const auto zone =
        std::ranges::find_if(kZones, [&](const Zone& each) { return wire.overlaps(board.child(each.name)); });
    // Dropped clear of all the zones, a wire keeps the socket it had.
    if (zone == kZones.end()) return;
    wire.gotoFrame(zone->socket);
    board.child("lead", number).gotoFrame(zone->socket);
}

void startFan(const Context& c) {
    for (int number = 1; number <= kWires; ++number) {
        // The spare wire stays in sight unless the player has picked it up at some time.
        if (number != kSpareWire || c.level.isSet(Flag::SpareWireTouched))
            c.self.child("wire", number).hide();
    }
    run({after(300ms, {go("zs27")})}, c);
}

void placeWireFunc(const Context& c, int number, stage::Point home) {
    Clip& wire = c.self.child("wire", number);
    wire.stopDrag();
    // The next press adds a new listener, so this one must go or an old release would be handled
    // again.
    wire.unlisten(stage::Event::Release);
    plug(c.self, number);
    wire.slideTo(home, 500ms);
    if (wiredRightly(c.self)) run({once(Flag::FanWired, {startFan})}, c);
}

void joinWireFunc(const Context& c, int number) {
    if (number == kSpareWire) c.level.set(Flag::SpareWireTouched);
    Clip& wire = c.self.child("wire", number);
    // Home is read before the drag moves the wire, and loses its fraction: 12.7 becomes 12.
    const stage::Point home{std::trunc(wire.pose().x), std::trunc(wire.pose().y)};
    wire.startDrag();
    wire.listen(stage::Event::Release, [c, number, home] { placeWireFunc(c, number, home); });
}

}  // namespace

std::vector<Prop> switchboard() {
    return {{"switchBoard1",
             {"zs29"},
             {at(1, {button("sw", {set(Flag::SwitchboardOpen), gotoFrame(3)})}),
              at(3, {leadsTo("hit8", "zs30")})}}};
}

Action wireWires() {
    return [](const Context& c) {
        for (int number = 1; number <= kWires; ++number) {
            c.self.child("wire", number).makeButton(stage::Gesture::Press, [c, number] {
                joinWireFunc(c, number);
            });
        }
    };
}

}  // namespace level2
