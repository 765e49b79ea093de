#include <gmock/gmock.h>

#include <cstring>

#include "platform/sdl/renderer.h"
#include "rooms/template_a/level.h"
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

/// How bright the halo of a round shape 82 units across stands, a given distance outside its rim.
std::vector<int> haloRing(const stage::Glow& glow, const std::vector<double>& distances) {
    support::Play play(3);
    const auto& layers = play.clip("backbtn").symbol().layers;
    const stage::Halo halo{
        glow, {{.content = std::get<stage::Picture>(layers.at(0).content), .window = {-99, -99, 198, 198}}}};
    Canvas canvas(1280, 810, drive::bakedContent());
    const SDL_Surface& drawn = canvas.draw({{halo, stage::Affine::translation(400, 400)}});
    std::vector<int> ring;
    for (const double distance : distances) ring.push_back(brightness(drawn, {400, 400 - 41 - distance}));
    return ring;
}

TEST(Renderer, ASelectionInTheFirstLevelsGlowsStrongly) {
    // Full at the rim and still bright two units out, as a glow laid on five times over should be.
    const std::vector<int> ring = haloRing(rooms::template_a::Level::kGlow, {1, 2});
    EXPECT_EQ(ring[0], 255);
    EXPECT_GE(ring[1], 160);
}

TEST(Renderer, RepaintingOnlyWhatChangedGivesTheSamePicture) {
    support::Play play(3);
    Canvas patched(1600, 900, drive::bakedContent());
    Canvas whole(1600, 900, drive::bakedContent());
    stage::Scene shown = play.stage().scene();
    patched.draw(shown);

    for (const char* path : {"hit1", "object1", "obj1", "close1", "backbtn"}) {
        play.tap(path);
        for (int frame = 0; frame < 4; ++frame) {
            play.wait(std::chrono::milliseconds(270));
            const stage::Scene scene = play.stage().scene();
            const SDL_Surface& got = patched.draw(within(scene, changes(std::exchange(shown, scene), scene)));
            const SDL_Surface& wanted = whole.draw(within(scene, {stage::kScreen}));
            ASSERT_EQ(std::memcmp(got.pixels, wanted.pixels, 1600UL * 900 * 4), 0) << "after " << path;
        }
    }
}

}  // namespace
}  // namespace platform::sdl
