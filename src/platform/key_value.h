#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct KeyValue {
    std::string key;
    std::string value;
};

/// Splits "key = value", the form of a line in the settings and in the store.
inline std::optional<KeyValue> splitKeyValue(std::string_view line) {
    const auto trimmed = [](std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) return std::string();
        return std::string(text.substr(first, text.find_last_not_of(" \t\r") + 1 - first));
    };
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyValue{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
}

}  // namespace platform
