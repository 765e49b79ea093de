#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

template <auto Free>
struct Freeing {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Device = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on what SDL made, or throws what it has to say.
template <typename T>
T* checked(T* made, const char* doing) {
    if (made == nullptr) throw std::runtime_error(std::string("cannot ") + doing + ": " + SDL_GetError());
    return made;
}

/// The bytes must outlive whatever reads them.
inline SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace platform::sdl
