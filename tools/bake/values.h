#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/symbol.h"

/// The small languages of attribute values. Every reader throws `BadValue`.
namespace bake {

std::vector<std::string> words(std::string_view text);
std::string written(double number);
std::string written(const stage::Affine& matrix);

double readNumber(std::string_view text);
std::vector<double> readNumbers(std::string_view text);
stage::Rect readRect(std::string_view text);
stage::Colour readColour(std::string_view text);
stage::Affine readTransform(std::string_view text);

/// "x y width" as the map that brings that part of a drawing to the whole screen.
stage::Affine readCamera(std::string_view text);

/// "2-5 9 12-"
stage::FrameSet readFrames(std::string_view text);

/// "1..4" or "ankh djed was"
std::vector<std::string> readList(std::string_view text);

/// What "@1 rotate(0) @5 rotate(-80)" comes to on a frame.
std::string keyframed(std::string_view keys, int frame);

}  // namespace bake
