#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace platform {

/// What a publisher fills in. A value that is missing or bad is empty, and an empty link opens nothing.
struct Settings {
    std::string publisherId;
    std::array<std::string, 6> walkthroughLinks;
    std::array<std::string, 17> storeLinks;
};

/// An http or https address, with nothing in it that a shell or a browser's command line could misread.
bool isWebAddress(std::string_view text);

/// Reads lines of "name = value", and writes a line to `complaints` for each value that it cannot use.
Settings readSettings(const std::filesystem::path& file, std::ostream& complaints);

}  // namespace platform
