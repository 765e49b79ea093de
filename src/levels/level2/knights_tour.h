#pragma once

#include <bitset>

namespace level2 {

/// A knight must visit every square of a board of five by five, numbered row by row from 1. It may return to
/// a square, so no tour is ever stuck.
class KnightsTour {
public:
    static constexpr int kSide = 5;
    static constexpr int kSquares = kSide * kSide;

    /// False, and nothing changes, unless the square is a knight's move away.
    bool moveTo(int square);
    bool complete() const { return visited_.all(); }

private:
    int square_ = 1;
    std::bitset<kSquares> visited_{1};
};

}  // namespace level2
