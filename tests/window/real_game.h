#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "stage/geometry.h"

namespace support {

/// The game's program, running on the X display that DISPLAY names, with real pointer and key events.
class RealGame {
public:
    /// Its progress and its standard error ("log") go into `home`.
    RealGame(const std::filesystem::path& program, const std::filesystem::path& home);
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;
    ~RealGame();

    int width() const;
    int height() const;
    /// 0xRRGGBB, row by row.
    std::vector<std::uint32_t> screenshot() const;
    /// Whether the middle of the screen is still black.
    bool blank() const;

    void tap(stage::Point point) const;
    void pressEscape() const;

    std::chrono::duration<double> processorTime() const;
    /// Its exit status, or -1 if a signal ended it or it has not ended within ten seconds.
    int awaitExit();

private:
    struct Screen;
    std::unique_ptr<Screen> screen_;
    pid_t process_;
};

}  // namespace support
