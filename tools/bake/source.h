#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace bake {

/// A mistake in content, as "file:line: reason".
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A mistake in one value, thrown by code that does not know where the value stands.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceFile {
    std::filesystem::path path;
    std::string folder;
    std::string text;
    pugi::xml_document document;
};

/// An element of a content file.
struct Source {
    const SourceFile* file = nullptr;
    pugi::xml_node node;

    std::string where() const;
    [[noreturn]] void fail(const std::string& reason) const;

    /// Runs `work`, and lays any bad value that it meets at this element's door.
    template <typename Work>
    auto blame(Work&& work) const {
        try {
            return work();
        } catch (const BadValue& bad) {
            fail(bad.what());
        }
    }
};

/// The definitions under content/ as one pack sees them. A folder is read when it is first needed.
class Sources {
public:
    Sources(std::filesystem::path root, std::string pack) : root_(std::move(root)), pack_(std::move(pack)) {}

    /// Finds "#id" or "folder#id", as written in a file of `folder`.
    Source find(const std::string& reference, const std::string& folder);

private:
    using Definitions = std::map<std::string, Source>;

    const Definitions& definitions(const std::string& folder);
    void read(const std::filesystem::path& path, const std::string& folder, Definitions& into);

    std::filesystem::path root_;
    std::string pack_;
    std::deque<SourceFile> files_;
    std::map<std::string, Definitions> folders_;
};

}  // namespace bake
