#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pack/checksum.h"
#include "stage/symbol.h"

/// A pack is one display class with its pictures: a header, an index, then the blobs.
namespace pack {

/// Content that is missing or damaged. The message names the file.
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// A picture's id, or the checksum of a name.
using BlobId = std::uint64_t;
inline constexpr BlobId kMusic = checksum("music");
inline constexpr BlobId kFont = checksum("font");

/// The bytes of a pack file.
std::string encode(const stage::Symbol& root, const std::map<BlobId, std::string>& blobs);

/// The loaded packs. Indexes are read at once and blobs when they are asked for; both throw `Error`.
class Content {
public:
    /// Loads NAME.pack from `folder` as the display class NAME.
    void load(const std::filesystem::path& folder, const std::string& name);

    const stage::Library& library() const { return library_; }
    std::string read(BlobId id) const;

private:
    struct Place {
        std::filesystem::path file;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint64_t sum = 0;
    };

    static std::string read(const Place& place);

    stage::Library library_;
    std::map<BlobId, Place> places_;
};

}  // namespace pack
