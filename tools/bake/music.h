#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// Performs an ABC score and returns it as Ogg Vorbis that loops without a seam. The score gives the length
/// of its loop in a `%%loop-seconds` line. Working files go into `scratch`. Throws std::runtime_error.
std::string renderMusic(const std::filesystem::path& score, const std::filesystem::path& scratch);

/// The same, performed again only when the score has changed. The folder `cache` is this function's alone.
std::string cachedMusic(const std::filesystem::path& score, const std::filesystem::path& cache);

}  // namespace bake
