/*
 * Finds SVG elements by id across the content folders and reports mistakes with file and line. A
 * folder is read on its first lookup and its definitions are kept, so later lookups stay in
 * memory.
 */
#include "bake/source.h"

#include <algorithm>
#include <set>
#include <vector>

#include "bake/files.h"

namespace bake {
namespace {

std::string location(const SourceFile& file, std::ptrdiff_t offset) {
    const auto end = file.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(file.text));
    return file.path.string() + ":" + std::to_string(1 + std::count(file.text.begin(), end, '\n'));
}

}  // namespace

std::string Source::where() const {
    return location(*file, node.offset_debug());
}

void Source::fail(const std::string& reason) const {
    throw Mistake(where() + ": " + reason);
}

Source Sources::find(const std::string& reference, const std::string& folder) {
    const auto hash = reference.find('#');
    if (hash == std::string::npos) throw BadValue(reference + " is not a reference like #id");
    // "kit#sun" looks in kit alone, while "#sun" tries the given folder, then kit, then the pack,
    // and the first hit wins.
    const auto folders =
        hash > 0 ? std::vector{reference.substr(0, hash)} : std::vector<std::string>{folder, "kit", pack_};
    for (const auto& candidate : folders) {
        const Definitions& all = definitions(candidate);
        if (const auto found = all.find(reference.substr(hash + 1)); found != all.end()) return found->second;
    }
    throw BadValue("nothing is defined as " + reference);
}

const Sources::Definitions& Sources::definitions(const std::string& folder) {
    // The entry is made even for a folder that does not exist, which then stays empty.
    const auto [entry, fresh] = folders_.try_emplace(folder);
    if (!fresh || !is_directory(root_ / folder)) return entry->second;

    // Sorting the paths fixes which of two clashing definitions counts as the first.
    std::set<std::filesystem::path> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root_ / folder)) {
        if (file.path().extension() == ".svg") paths.insert(file.path());
    }
    for (const auto& path : paths) read(path, folder, entry->second);
    return entry->second;
}

void Sources::read(const std::filesystem::path& path, const std::string& folder, Definitions& into) {
    // Sources keep a pointer to this file, so files_ must not move its elements as it grows.
    SourceFile& file = files_.emplace_back();
    file.path = path;
    file.folder = folder;
    file.text = readFile(path);
    if (const auto parsed = file.document.load_buffer(file.text.data(), file.text.size()); !parsed) {
        throw Mistake(location(file, parsed.offset) + ": " + parsed.description());
    }
    for (const auto& match : file.document.select_nodes("//*[@id]")) {
        const Source source{&file, match.node()};
        const auto [first, fresh] = into.try_emplace(source.node.attribute("id").value(), source);
        if (!fresh) source.fail("\"" + first->first + "\" is already defined at " + first->second.where());
    }
}

}  // namespace bake
