/*
 * Turns SDL events into the game's inputs, or into nothing when an event is of no interest. Mouse
 * and finger events both become fractions of the window and pass through fromPointer(), which lets
 * one pointer at a time through. Focus and background events pass through fromForeground(), which
 * reports changes only.
 */
#include "platform/sdl/input.h"

#include <utility>

namespace platform::sdl {

using Kind = Input::Kind;

std::optional<Input> InputReader::read(const SDL_Event& event, SDL_Point window) {
    const auto finger = [&](Kind kind) {
        // SDL can echo the mouse as a finger, and a finger as the mouse.
        const SDL_TouchFingerEvent& touch = event.tfinger;
        return touch.touchId == SDL_MOUSE_TOUCHID ? std::nullopt
                                                  : fromPointer(kind, touch.fingerId, touch.x, touch.y);
    };
    const auto mouse = [&](Kind kind, const auto& data) {
        // Finger positions come as fractions already, so the mouse is brought to the same form:
        // 400 in a window 800 wide gives 0.5.
        return data.which == SDL_TOUCH_MOUSEID
                   ? std::nullopt
                   : fromPointer(kind, {}, 1.0 * data.x / window.x, 1.0 * data.y / window.y);
    };
    const auto button = [&](Kind kind) {
        return event.button.button == SDL_BUTTON_LEFT ? mouse(kind, event.button) : std::nullopt;
    };

    switch (event.type) {
        case SDL_FINGERDOWN:
            return finger(Kind::Press);
        case SDL_FINGERMOTION:
            return finger(Kind::Move);
        case SDL_FINGERUP:
            return finger(Kind::Release);
        case SDL_MOUSEBUTTONDOWN:
            return button(Kind::Press);
        case SDL_MOUSEMOTION:
            return mouse(Kind::Move, event.motion);
        case SDL_MOUSEBUTTONUP:
            return button(Kind::Release);
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // A key held down repeats its event, and only the first one counts.
            if (event.key.repeat != 0 || (key != SDLK_AC_BACK && key != SDLK_ESCAPE)) return std::nullopt;
            return Input{Kind::BackKey};
        }
        case SDL_APP_WILLENTERBACKGROUND:
            return fromForeground(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return fromForeground(true);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return fromForeground(false);
            return event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? fromForeground(true) : std::nullopt;
        case SDL_QUIT:
            return Input{Kind::Quit};
        default:
            return std::nullopt;
    }
}

std::optional<Input> InputReader::fromPointer(Kind kind, Pointer pointer, double across, double down) {
    // An empty pointer is the mouse, which can move with nothing pressed.
    const bool hovering = kind == Kind::Move && !pointer;
    // While a pointer is pressed, only its own events pass: with a finger down, the mouse and
    // other fingers are dropped. With none pressed, a press or a hovering mouse passes, and a
    // stray release does not.
    if (pressed_ ? *pressed_ != pointer : kind != Kind::Press && !hovering) return std::nullopt;
    // The outer optional must be filled even when the pointer itself is empty, for that means the
    // mouse is pressed.
    if (kind == Kind::Press) pressed_.emplace(pointer);
    if (kind == Kind::Release) pressed_.reset();
    return Input{kind, {across * stage::kScreen.width, down * stage::kScreen.height}};
}

std::optional<Input> InputReader::fromForeground(bool gained) {
    // Going to the background can bring both a lost focus and an event of its own, and the second
    // changes nothing. The flag starts true, so a first gain of focus is not reported either.
    if (std::exchange(inForeground_, gained) == gained) return std::nullopt;
    // The release of a finger that is down now may never come.
    if (!gained) pressed_.reset();
    return Input{gained ? Kind::Activate : Kind::Deactivate};
}

}  // namespace platform::sdl
