#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/geometry.h"

namespace stage {

using PictureId = std::uint64_t;
using Colour = std::uint32_t;  ///< 0xRRGGBB

/// One bit a frame, frame 1 lowest.
using FrameSet = std::uint64_t;
inline constexpr int kMostFrames = 64;

constexpr FrameSet frameBit(int frame) {
    return FrameSet{1} << (frame - 1);
}

/// The entry for a frame, in a list that holds either one for each frame or one for all.
template <typename T>
const T& onFrame(const std::vector<T>& values, int frame) {
    return values[values.size() == 1 ? 0 : static_cast<std::size_t>(frame - 1)];
}

/// Pixels to a stage unit in a picture shown at its full size: sharp on a screen 1920 wide.
inline constexpr double kDensity = 1.5;

struct Picture {
    PictureId id = 0;
    Rect rect;

    bool operator==(const Picture&) const = default;
};

/// A flat, translucent veil.
struct Wash {
    Rect rect;
    Colour colour = 0;
    double alpha = 1;

    bool operator==(const Wash&) const = default;
};

struct TextStyle {
    double size = 0;
    Colour colour = 0;

    bool operator==(const TextStyle&) const = default;
};

struct Layer;

/// A clip as authored: what every clip made from it starts as.
struct Symbol {
    std::string name;
    int frames = 1;
    int start = 1;
    std::vector<std::string> labels;          ///< One a frame, or none.
    std::vector<Pose> poses{Pose{}};          ///< By the parent's frame.
    std::vector<std::vector<Rect>> taps{{}};  ///< By the parent's frame; without any, the art's box serves.
    std::vector<Layer> layers;                ///< Bottom to top.
    std::optional<Rect> window;
    std::optional<TextStyle> field;
    bool solid = false;
    bool hidden = false;
};

struct Layer {
    FrameSet frames = 0;
    std::variant<Picture, Wash, Symbol> content;
};

/// The display classes that can be created by name: the shell and the levels.
using Library = std::map<std::string, Symbol, std::less<>>;

}  // namespace stage
