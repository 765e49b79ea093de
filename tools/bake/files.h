#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

std::string readFile(const std::filesystem::path& path);

/// Makes the folder if need be. An interrupted bake leaves either the old file or the new one.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Sixteen hexadecimal digits.
std::string hex(std::uint64_t number);

}  // namespace bake
