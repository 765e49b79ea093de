#pragma once

#include <array>
#include <compare>

/// The rules of the tray of blocks, through which the sun's barque must reach its mooring.
namespace level2::blocks {

inline constexpr int kBlocks = 13;
inline constexpr int kBarque = 9;

/// Where each block stands, as the frame that it shows. All start on frame 1.
class Arrangement {
public:
    Arrangement() { frames_.fill(1); }

    int frameOf(int block) const { return frames_.at(static_cast<std::size_t>(block - 1)); }
    bool solved() const { return frameOf(kBarque) == 3; }

    /// Makes the block's move, unless it is fixed or something is in its way.
    void push(int block);

    auto operator<=>(const Arrangement&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    std::array<int, kBlocks> frames_{};
};

}  // namespace level2::blocks
