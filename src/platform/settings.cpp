/*
 * Fills the settings from a text file, letting through only values that pass a strict test. The
 * lines are gathered by key first and tested afterwards, so their order is free and unknown keys
 * are ignored.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <span>

#include "platform/key_value.h"

namespace platform {
namespace {

bool isPublisherId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

bool isWebAddress(std::string_view text) {
    // Spaces, control characters and bytes beyond ASCII fail the range test, whether `char` is
    // signed or not.
    const auto plain = [](char c) { return c > ' ' && c <= '~' && std::strchr("\"<>\\^`{|}", c) == nullptr; };
    const auto hasScheme = [&](std::string_view scheme) {
        return text.starts_with(scheme) && text != scheme;
    };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(text, plain);
}

Settings readSettings(const std::filesystem::path& file, std::ostream& complaints) {
    std::ifstream in(file);
    if (!in) {
        complaints << file.string() << ": cannot be read, so no link will open\n";
        return {};
    }
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(in, line);) {
        // Of two lines with the same key, the later wins.
        if (const auto entry = splitKeyValue(line)) values[entry->key] = entry->value;
    }

    const auto checked = [&](const std::string& name, bool (*sound)(std::string_view), const char* expected) {
        // A missing key reads as empty, which fails both tests, so it takes the same path as a bad
        // value.
        if (sound(values[name])) return values[name];
        complaints << file.string() << ": " << name << " is missing or is not " << expected << '\n';
        return std::string();
    };
    const auto readLinks = [&](const std::string& prefix, std::span<std::string> links) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            // Names count from 1: `links[0]` comes from `walkthrough1` or `store1`.
            links[i] = checked(prefix + std::to_string(i + 1), isWebAddress, "an http or https address");
        }
    };
    Settings settings{checked("publisherId", isPublisherId, "32 lowercase hexadecimal digits")};
    readLinks("walkthrough", settings.walkthroughLinks);
    readLinks("store", settings.storeLinks);
    return settings;
}

}  // namespace platform
