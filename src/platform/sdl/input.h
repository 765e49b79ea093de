#pragma once

#include <SDL.h>

#include <optional>

#include "platform/screen.h"

namespace platform::sdl {

/// Makes one pointer of the mouse and the fingers: whichever presses first has it until it lets go.
class InputReader {
public:
    /// `window` is the window's size, in the units of its mouse events.
    std::optional<Input> read(const SDL_Event& event, SDL_Point window);

private:
    /// A finger, or the mouse.
    using Pointer = std::optional<SDL_FingerID>;

    std::optional<Input> fromPointer(Input::Kind kind, Pointer pointer, double across, double down);
    std::optional<Input> fromForeground(bool gained);

    std::optional<Pointer> pressed_;
    bool inForeground_ = true;
};

}  // namespace platform::sdl
