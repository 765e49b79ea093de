/*
 * Shows scenes in a window and hands its events on as input. `shown_` ties the two together: a
 * scene equal to it is not drawn again, and an event that spoils the picture empties it.
 */
#pragma once

#include "platform/screen.h"
#include "platform/sdl/input.h"
#include "platform/sdl/renderer.h"

namespace platform::sdl {

class Window : public Screen {
public:
    explicit Window(const pack::Content& content);

    void show(const stage::Scene& scene) override;
    void setHandCursor(bool hand) override;
    std::optional<Input> await(std::optional<stage::Milliseconds> patience) override;
    stage::Milliseconds now() const override;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void touchUp(const stage::Scene& scene);
    void notice(const SDL_Event& event);

    // Declared first, so that video starts before the window opens and quits after everything
    // below is destroyed.
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Device device_;
    Renderer renderer_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    InputReader reader_;
    std::optional<stage::Scene> shown_;  ///< Empty when the window has lost its picture.
};

}  // namespace platform::sdl
