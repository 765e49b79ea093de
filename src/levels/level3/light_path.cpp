/*
 * Leads a light round a fixed walk over a grid of cells, and runs the given actions 300 ms after
 * the last step.
 */
#include "levels/level3/light_path.h"

#include <array>
#include <memory>

#include "rooms/level.h"

namespace level3 {
namespace {

using namespace rooms;

constexpr std::array kWalk{13, 9, 5, 6, 10, 14, 15, 11, 7, 8, 12, 16, 12, 8, 7, 6, 5, 9, 13};

void draw(const LightPath& path, const stage::Clip& grid) {
    for (int cell = 1; cell <= LightPath::kCells; ++cell)
        grid.child("r", cell).gotoFrame(cell == path.lit() ? 2 : 1);
}

}  // namespace

void LightPath::press(int cell) {
    // From cell 13 only 9 moves the light on; any other press puts it back at the start. Testing
    // walked() first keeps the index in range, since the last of the 19 entries has none after it.
    steps_ = !walked() && cell == kWalk.at(steps_ + 1) ? steps_ + 1 : 0;
}

int LightPath::lit() const {
    return kWalk.at(steps_);
}

bool LightPath::walked() const {
    return steps_ + 1 == kWalk.size();
}

Action wireLightPath(Condition gate, Actions solved) {
    return [gate = std::move(gate), finish = after(300ms, std::move(solved))](const Context& c) {
        stage::Clip& grid = c.self.child("puz");
        // The grid keeps the path, so the handlers' reference to it stays good.
        LightPath& path = grid.keep(std::make_shared<LightPath>());
        draw(path, grid);
        for (int cell = 1; cell <= LightPath::kCells; ++cell) {
            c.level.wire(grid.child("r", cell), [gate, finish, c, cell, &grid, &path] {
                if (gate.holds(c.level)) path.press(cell);
                draw(path, grid);
                if (path.walked()) finish(c);
            });
        }
    };
}

}  // namespace level3
