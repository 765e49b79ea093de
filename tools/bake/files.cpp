/*
 * Reads and writes whole files as bytes, and spells numbers as digits of a fixed width.
 */
#include "bake/files.h"

#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace bake {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The thread's id keeps writers of the same file off each other's drafts. The draft lies in
    // the target's folder, so the rename stays within it.
    const std::string draft = path.string() + "." + std::to_string(gettid());
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
    std::filesystem::rename(draft, path);
}

// Pads with zeros in front: 255 ends in ff after fourteen zeros.
std::string hex(std::uint64_t number) {
    std::ostringstream digits;
    digits << std::hex << std::setw(16) << std::setfill('0') << number;
    return digits.str();
}

}  // namespace bake
