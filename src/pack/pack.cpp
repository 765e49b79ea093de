/*
 * Writes a display class and its blobs as the bytes of one pack, and reads such packs back. The
 * stage types are turned into nested arrays, which are stored as CBOR in the index. Loading checks
 * the header, then the index, and notes where each blob lies; a blob's bytes are read and checked
 * only when asked for. The writing and reading halves must agree on the order of every field.
 */
#include "pack/pack.h"

#include <array>
#include <bit>
#include <fstream>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

// The JSON library finds these by their names. Records are arrays, which keeps the index small and quick.
// NOLINTBEGIN(readability-identifier-naming, misc-no-recursion)
namespace stage {
namespace {

// Fields are filled from left to right, so their order here must match the array that to_json
// wrote. An array that is too short throws a JSON exception, which load() turns into an `Error`.
template <typename... Fields>
void unpack(const Json& json, Fields&... fields) {
    std::size_t next = 0;
    (json.at(next++).get_to(fields), ...);
}

// An optional value is stored as an array of one element or none, and firstOf() turns it back.
template <typename T>
std::vector<T> listOf(const std::optional<T>& value) {
    return value ? std::vector<T>{*value} : std::vector<T>{};
}

template <typename T>
std::optional<T> firstOf(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional<T>(list.front());
}

}  // namespace

static void to_json(Json& json, const Rect& r) {
    json = {r.x, r.y, r.width, r.height};
}
static void from_json(const Json& json, Rect& r) {
    unpack(json, r.x, r.y, r.width, r.height);
}

static void to_json(Json& json, const Pose& p) {
    json = {p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha};
}
static void from_json(const Json& json, Pose& p) {
    unpack(json, p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha);
}

static void to_json(Json& json, const Picture& p) {
    json = {p.id, p.rect};
}
static void from_json(const Json& json, Picture& p) {
    unpack(json, p.id, p.rect);
}

static void to_json(Json& json, const Wash& w) {
    json = {w.rect, w.colour, w.alpha};
}
static void from_json(const Json& json, Wash& w) {
    unpack(json, w.rect, w.colour, w.alpha);
}

static void to_json(Json& json, const TextStyle& t) {
    json = {t.size, t.colour};
}
static void from_json(const Json& json, TextStyle& t) {
    unpack(json, t.size, t.colour);
}

// Declared ahead because a symbol's conversion handles its layers before the layer's own
// conversion is defined.
static void to_json(Json& json, const Layer& layer);
static void from_json(const Json& json, Layer& layer);

static void to_json(Json& json, const Symbol& s) {
    json = {s.name,   s.frames,         s.start,         s.labels, s.poses, s.taps,
            s.layers, listOf(s.window), listOf(s.field), s.solid,  s.hidden};
}
static void from_json(const Json& json, Symbol& s) {
    std::vector<Rect> window;
    std::vector<TextStyle> field;
    unpack(json, s.name, s.frames, s.start, s.labels, s.poses, s.taps, s.layers, window, field, s.solid,
           s.hidden);
    s.window = firstOf(window);
    s.field = firstOf(field);
}

// Stored as frames, kind and content, where the kind is the variant's index. Reordering the
// variant's alternatives would change what existing packs mean.
static void to_json(Json& json, const Layer& layer) {
    json = {layer.frames, layer.content.index()};
    std::visit([&](const auto& content) { json.push_back(content); }, layer.content);
}
static void from_json(const Json& json, Layer& layer) {
    std::size_t kind = 0;
    unpack(json, layer.frames, kind);
    // The alternative has to be in place before visit can fill it. Kind 0 relies on the content
    // already holding its first alternative, as a default-made variant does.
    if (kind == 1) layer.content.emplace<1>();
    if (kind == 2) layer.content.emplace<2>();
    std::visit([&](auto& content) { json.at(2).get_to(content); }, layer.content);
}

}  // namespace stage
// NOLINTEND(readability-identifier-naming, misc-no-recursion)

namespace pack {
namespace {

// Changing this text changes the number, and packs written before are then refused.
constexpr std::uint64_t kMagic = checksum("Gravelune pack, version 1");

// Four 64-bit numbers, 32 bytes with no padding, copied to and from the file as they lie in
// memory. The byte order is therefore the machine's own.
struct Header {
    std::uint64_t magic = kMagic;
    std::uint64_t indexSize = 0;
    std::uint64_t indexSum = 0;
    std::uint64_t blobsSize = 0;
};

Header readHeader(const std::filesystem::path& file) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(file, failure);
    if (failure) throw Error(file, failure.message());

    std::array<char, sizeof(Header)> bytes{};
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size())) {
        throw Error(file, "cannot be read, or is cut short");
    }
    const auto header = std::bit_cast<Header>(bytes);
    if (header.magic != kMagic) throw Error(file, "is not a pack of this version of the game");
    // Checked before load() makes a buffer of indexSize bytes. With an index of 100 bytes and
    // blobs of 1000, the file must have 1132.
    if (header.indexSize > size || sizeof(Header) + header.indexSize + header.blobsSize != size) {
        throw Error(file, "is cut short or damaged");
    }
    return header;
}

}  // namespace

std::string encode(const stage::Symbol& root, const std::map<BlobId, std::string>& blobs) {
    std::string body;
    Json places = Json::array();
    for (const auto& [id, bytes] : blobs) {
        // The offset counts from the start of the blobs, because the index's size is not known
        // yet. Blobs of 10 and 5 bytes get offsets 0 and 10.
        places.push_back({id, body.size(), bytes.size(), checksum(bytes)});
        body += bytes;
    }
    std::string index;
    Json::to_cbor(Json{root, places}, index);

    const Header header{.indexSize = index.size(), .indexSum = checksum(index), .blobsSize = body.size()};
    const auto bytes = std::bit_cast<std::array<char, sizeof(Header)>>(header);
    return std::string(bytes.begin(), bytes.end()) + index + body;
}

void Content::load(const std::filesystem::path& folder, const std::string& name) {
    const auto file = folder / (name + ".pack");
    const Header header = readHeader(file);
    try {
        // A wrong checksum throws `Error` from read(), which passes the handler below untouched.
        const Json index = Json::from_cbor(read({file, sizeof(Header), header.indexSize, header.indexSum}));
        index.at(0).get_to(library_[name]);
        for (const auto& [id, offset, size, sum] : index.at(1).get<std::vector<std::array<BlobId, 4>>>()) {
            // Turns the offset into a position in the file: 32 for the header, 100 for the index
            // and an offset of 10 give 142. An id that an earlier pack also had now points to this
            // one.
            places_[id] = {file, sizeof(Header) + header.indexSize + offset, size, sum};
        }
    } catch (const Json::exception&) {
        throw Error(file, "has a damaged index");
    }
}

std::string Content::read(BlobId id) const {
    const auto place = places_.find(id);
    if (place == places_.end()) throw Error("content", "lacks a picture, the music or the font");
    return read(place->second);
}

// Each call opens a stream of its own, so several threads can read at once while nothing is being
// loaded. A file that cannot be opened or ends early leaves the stream failed, and changed bytes
// fail the checksum.
std::string Content::read(const Place& place) {
    std::string bytes(place.size, '\0');
    std::ifstream in(place.file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(place.offset));
    in.read(bytes.data(), static_cast<std::streamsize>(place.size));
    if (!in || checksum(bytes) != place.sum) throw Error(place.file, "is damaged");
    return bytes;
}

}  // namespace pack
