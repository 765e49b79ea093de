/*
 * Gives a test its own folder under the system's temporary directory, to fill and read by relative
 * name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace support {

/// A folder that is gone when the test ends.
class Scratch {
public:
    Scratch() {
        std::string name = std::filesystem::temp_directory_path() / "gravelune-XXXXXX";
        // mkdtemp overwrites the X's in place, so it needs this writable string.
        path_ = mkdtemp(name.data());
    }
    // A copy would delete the folder while the first object still used it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

    std::string read(const std::string& name) const {
        std::ostringstream bytes;
        // A file that cannot be opened reads as empty.
        bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace support
