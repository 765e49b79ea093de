#pragma once

#include <list>
#include <variant>

#include "pack/pack.h"
#include "platform/sdl/owned.h"
#include "stage/scene.h"

namespace platform::sdl {

/// Draws scenes. Pictures are decoded when they are first shown, and those not seen for longest make room.
class Renderer {
public:
    Renderer(SDL_Renderer& device, const pack::Content& content) : device_(device), content_(content) {}

    /// Stretches `area` of the scene over the whole output. Throws `pack::Error` at a damaged picture.
    void draw(const stage::Scene& scene, const stage::Rect& area = stage::kScreen);

    /// Where a part of the scene that was last drawn lies in the output.
    SDL_Rect inOutput(const stage::Rect& part) const;

    /// Whether the processor draws, for want of a graphics card.
    bool bySoftware() const;

    /// For when the device has lost its textures.
    void forget() { cache_.clear(); }

private:
    using Subject = decltype(stage::Stroke::content);

    /// A subject as pixels, and the part of its own plane that they cover.
    struct Raster {
        Surface surface;
        stage::Rect rect;
    };

    struct Sprite {
        Subject subject;
        Texture texture;
        stage::Rect rect;
        SDL_Point size{};
    };

    Raster rasterise(const stage::Picture& picture) const;
    Raster rasterise(const stage::Text& text) const;
    Raster rasterise(const stage::Halo& halo) const;

    Surface fitted(Surface picture) const;
    void decodeSideBySide(const stage::Scene& scene);
    Sprite* recall(const Subject& subject);
    Sprite& remember(const Subject& subject, const Raster& raster);
    void trim(std::size_t spared);

    void draw(const stage::Stroke& stroke);
    void copy(const Sprite& sprite, const stage::Stroke& stroke);

    SDL_Renderer& device_;
    const pack::Content& content_;
    stage::Affine toOutput_;
    std::list<Sprite> cache_;  ///< Last seen first.
};

/// A renderer with no window, for screenshots.
class Canvas {
public:
    Canvas(int width, int height, const pack::Content& content);

    /// Over what is there, which at first is nothing.
    SDL_Surface& draw(const stage::Scene& scene, const stage::Rect& area = stage::kScreen);

    /// Writes what was last drawn.
    void savePng(const std::string& file) const;

private:
    Surface surface_;
    Device device_;
    Renderer renderer_;
};

}  // namespace platform::sdl
