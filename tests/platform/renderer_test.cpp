#include <gmock/gmock.h>

#include "platform/sdl/renderer.h"
#include "support/play.h"

namespace platform::sdl {
namespace {

int brightness(const SDL_Surface& surface, stage::Point point) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + std::lround(point.y) * surface.pitch;
    return row[std::lround(point.x) * 4 + 1];
}

TEST(Renderer, AGlowHugsTheShapeAndNotItsBox) {
    // The back button is round, so the corners of its picture are clear.
    support::Play play(3);
    const auto& layers = play.clip("backbtn").symbol().layers;
    const stage::Halo halo{
        {}, {{.content = std::get<stage::Picture>(layers.at(0).content), .window = {-99, -99, 198, 198}}}};
    Canvas canvas(1280, 810, drive::bakedContent());
    const SDL_Surface& glow = canvas.draw({{halo, stage::Affine::translation(400, 400)}});

    EXPECT_GT(brightness(glow, {400, 400 - 41}), 128);
    EXPECT_LT(brightness(glow, {400 - 42, 400 - 42}), 16);
}

}  // namespace
}  // namespace platform::sdl
