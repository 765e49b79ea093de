/*
 * Holds numbers in memory and saves them as text between a fixed first and last line, by which a
 * cut file is told from a whole one. The constructor loads once; each flush writes a complete
 * draft, then renames it over the old file. `damaged_` carries the verdict of the load to the
 * first flush that gets its draft onto the disk.
 */
#include "platform/stores.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <system_error>

#include "platform/key_value.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const std::string kFirstLine = "Gravelune progress";
const std::string kLastLine = "end";

std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t number = 0;
    // Parsing stops at the first character that does not fit, so `12x` yields 12 with `end` short
    // of the text, and is refused. A number too large for 64 bits sets `failure`.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

[[noreturn]] void fail(const fs::path& path) {
    throw fs::filesystem_error("cannot write", path, {errno, std::generic_category()});
}

void sendToDisk(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) fail(path);
    const bool sent = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!sent) fail(path);
}

void writeDurably(const fs::path& path, const std::map<std::string, std::int64_t>& values) {
    std::ofstream out(path);
    out << kFirstLine << '\n';
    for (const auto& [key, value] : values) out << key << " = " << value << '\n';
    out << kLastLine << '\n';
    // Closing writes out what is still buffered, so the test below also catches a disk that fills
    // up at the last moment.
    out.close();
    if (!out) fail(path);
    sendToDisk(path);
}

}  // namespace

std::optional<std::int64_t> MemoryStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

FileStore::FileStore(const fs::path& folder, std::ostream& trace)
    : file_(folder / "Gravelune"), trace_(trace) {
    std::error_code unknown;
    // A file that does not exist is no damage: the store just starts empty.
    damaged_ = fs::exists(file_, unknown) && !load();
    if (damaged_) trace_ << file_.string() << ": is damaged; it will be set aside, not overwritten\n";
}

/// Whether the whole file was sound.
bool FileStore::load() {
    std::ifstream in(file_);
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine) return false;

    bool sound = true;
    // A line without its end may have lost digits too.
    while (std::getline(in, line) && !in.eof()) {
        if (line == kLastLine) return sound;
        const auto entry = splitKeyValue(line);
        const auto number = entry ? wholeNumber(entry->value) : std::nullopt;
        // Kept even if an earlier line was bad; `sound` only decides the verdict.
        if (number) set(entry->key, *number);
        sound &= number.has_value();
    }
    // Reached when no complete last line turned up, even if each entry was sound.
    return false;
}

void FileStore::flush() {
    const fs::path draft = file_.string() + ".new";
    try {
        fs::create_directories(file_.parent_path());
        writeDurably(draft, values());
        // Only now is the draft on the disk. Had writing it failed, the damaged file would still
        // be in place and `damaged_` still set for the next flush.
        if (damaged_) setAside();
        damaged_ = false;
        fs::rename(draft, file_);
        // The rename is a change to the folder, so the folder has to be synced as well.
        sendToDisk(file_.parent_path());
    } catch (const fs::filesystem_error& failure) {
        trace_ << "progress was not saved: " << failure.what() << '\n';
    }
}

void FileStore::setAside() const {
    fs::path aside;
    // Takes the first free number: with `.damaged1` there already, the name ends in `.damaged2`.
    for (int n = 1; aside.empty() || fs::exists(aside); ++n)
        aside = file_.string() + ".damaged" + std::to_string(n);
    // A second name leaves the file in place until the new one replaces it. Not every disk allows that.
    std::error_code refused;
    fs::create_hard_link(file_, aside, refused);
    if (refused && fs::exists(file_)) fs::rename(file_, aside);
}

}  // namespace platform
