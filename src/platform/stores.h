#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>

#include "platform/services.h"

namespace platform {

/// A store that ends with the run.
class MemoryStore : public Store {
public:
    std::optional<std::int64_t> get(const std::string& key) const override;
    void set(const std::string& key, std::int64_t value) override { values_[key] = value; }
    void flush() override {}

protected:
    const std::map<std::string, std::int64_t>& values() const { return values_; }

private:
    std::map<std::string, std::int64_t> values_;
};

/// The store "Gravelune": a text file in `folder`.
///
/// Of a damaged file it keeps the lines that are sound, and sets the file aside before it writes a new one.
class FileStore : public MemoryStore {
public:
    FileStore(const std::filesystem::path& folder, std::ostream& trace);

    /// Replaces the file in one step, and only once the new one is safely on the disk.
    void flush() override;

private:
    bool load();
    void setAside() const;

    std::filesystem::path file_;
    std::ostream& trace_;
    bool damaged_ = false;
};

}  // namespace platform
