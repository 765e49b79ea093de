#pragma once

#include <string_view>

/// The labels of the main timeline's frames.
namespace shell::page {

inline constexpr std::string_view kPreloader = "preloader";
inline constexpr std::string_view kTitle = "playPage";
inline constexpr std::string_view kLevelSelect = "levelpage";
inline constexpr std::string_view kPlaying = "addlevel";
inline constexpr std::string_view kEnd = "escapepage";
inline constexpr std::string_view kScore = "scorepage";

}  // namespace shell::page
