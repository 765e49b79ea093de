#pragma once

#include <cstddef>

#include "rooms/script.h"

namespace level3 {

/// A light on a grid of four by four, its cells numbered from 1 along the rows. It follows the player's
/// presses along one fixed walk, out and home again, and any other press puts it back at its start.
class LightPath {
public:
    static constexpr int kCells = 16;

    void press(int cell);
    int lit() const;
    bool walked() const;

private:
    std::size_t steps_ = 0;
};

/// Wires the cells `r1` onwards of the acting clip's `puz`. The light does not move until the gate holds.
rooms::Action wireLightPath(rooms::Condition gate, rooms::Actions solved);

}  // namespace level3
