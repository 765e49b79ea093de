#pragma once

#include <string>

#include "drive/player.h"
#include "platform/sdl/renderer.h"

namespace drive {

/// The player, worked by lines of text. tools/drive/README.md lists the commands.
class Commands {
public:
    explicit Commands(Setup setup) : player_(std::move(setup)) {}

    /// "ok", "ok VALUE" or "error REASON".
    std::string answer(const std::string& line);

private:
    using Words = std::vector<std::string>;

    Words act(const Words& words);
    Words ask(const Words& words);
    Words reachable() const;

    Player player_;
    platform::sdl::Canvas canvas_{static_cast<int>(stage::kScreen.width),
                                  static_cast<int>(stage::kScreen.height), bakedContent()};
};

}  // namespace drive
