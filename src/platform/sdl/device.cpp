/*
 * Supplies the device's services: folders, screen, sound and browser. Sound starts lazily, with
 * the first call to startMusic(), and a failure there is reported once and leaves the game silent.
 */
#include "platform/sdl/device.h"

#include <SDL_mixer.h>

#include <iostream>
#include <utility>

#include "platform/sdl/window.h"

namespace platform::sdl {
namespace {

using Characters = Owned<char, SDL_free>;

// Holds the encoded music and plays it from memory.
class Mixer : public Sound {
public:
    explicit Mixer(std::string music) : bytes_(std::move(music)) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() override {
        // The music has to be freed while the mixer is still open.
        music_.reset();
        if (tried_) Mix_CloseAudio();
    }

    void startMusic() override {
        // Opened at the first note, since a sound system can be slow to answer and the preloader need not
        // wait.
        if (!std::exchange(tried_, true)) open();
        // -1 repeats the music without end.
        if (music_) Mix_PlayMusic(music_.get(), -1);
    }

    void stopAll() override {
        if (music_) Mix_HaltMusic();
    }

private:
    void open() {
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 4096) == 0)
            music_.reset(Mix_LoadMUSType_RW(streamOver(bytes_), MUS_OGG, 1));
        if (!music_) std::cerr << "playing without sound: " << SDL_GetError() << '\n';
    }

    // The stream behind music_ reads from these bytes while it plays, so they must stay unchanged
    // until the music is freed.
    std::string bytes_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    bool tried_ = false;
};

}  // namespace

std::filesystem::path programFolder() {
    // The path copies the characters before SDL's string is freed at the end of the statement.
    return Characters(checked(SDL_GetBasePath(), "find the program's folder")).get();
}

std::optional<std::filesystem::path> dataFolder() {
    const Characters path(SDL_GetPrefPath("", "Gravelune"));
    return path ? std::optional<std::filesystem::path>(path.get()) : std::nullopt;
}

std::unique_ptr<Screen> openScreen(const pack::Content& content) {
    return std::make_unique<Window>(content);
}

std::unique_ptr<Sound> openSound(std::string music) {
    return std::make_unique<Mixer>(std::move(music));
}

void openInBrowser(const std::string& address) {
    if (!isWebAddress(address) || SDL_OpenURL(address.c_str()) != 0)
        std::cerr << "cannot open " << address << '\n';
}

}  // namespace platform::sdl
