/*
 * Draws a scene stroke by stroke through an SDL renderer. Washes are filled directly, while
 * pictures, text and halos are first made into surfaces, then into textures kept in a cache.
 * Missing pictures are decoded on several threads before drawing starts, but textures are made on
 * the calling thread. The cache keeps the latest used sprite in front and is trimmed once the
 * scene is drawn. A canvas wraps the same renderer around a surface in memory, and halos use one
 * to draw their shape.
 */
#include "platform/sdl/renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <span>
#include <utility>
#include <vector>

namespace platform::sdl {
namespace {

using stage::Affine;
using stage::kDensity;
using stage::Rect;

// 36 MiB, counted by trim() at four bytes a pixel. A sprite of 1024 by 768 takes 3 MiB, so twelve
// of them fit.
constexpr std::size_t kCacheBytes = std::size_t{36} << 20;
constexpr std::size_t kDecoders = 4;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

/// Each edge is rounded by itself, so that pictures which meet on the stage meet on the screen.
SDL_Rect pixels(const Rect& r) {
    // A picture from 0.4 to 10.6 covers pixels 0 to 11, and a neighbour that starts at 10.6 starts
    // at 11 too. Rounding the width of 10.2 by itself would leave a gap.
    return {whole(r.x), whole(r.y), whole(r.right()) - whole(r.x), whole(r.bottom()) - whole(r.y)};
}

// The colour holds red, green and blue from the high byte to the low. Clamping matters for halos,
// whose strength can lift the alpha above 1.
SDL_Color channels(stage::Colour colour, double alpha) {
    return {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
            static_cast<Uint8>(whole(255 * std::clamp(alpha, 0.0, 1.0)))};
}

Surface blankSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return Surface(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "make a surface"));
}

// Treats the pixels as one run, so the surface must have 32-bit pixels and no padding between its
// rows.
std::span<Uint32> pixelsOf(SDL_Surface& surface) {
    return {static_cast<Uint32*>(surface.pixels), static_cast<std::size_t>(surface.w * surface.h)};
}

/// Averages each value with its neighbours along the rows, and gives the rows back as columns.
std::vector<float> blurredAndTurned(const std::vector<float>& values, std::size_t width, std::size_t radius) {
    const std::size_t height = values.size() / width;
    std::vector<float> result(values.size());
    for (std::size_t y = 0; y < height; ++y) {
        // Values nearer to a row's end than the radius stay zero, so the shape needs an empty
        // margin. Writing the test as a sum avoids an unsigned subtraction below zero.
        for (std::size_t x = radius; x + radius < width; ++x) {
            float sum = 0;
            for (std::size_t i = x - radius; i <= x + radius; ++i) sum += values[y * width + i];
            // In the result a row is `height` long, so the next call must be given that as its
            // width.
            result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

/// The radius of each of `passes` box blurs that together spread a shape as far as three blurs of radius
/// `blur` / 2.5 pixels would: the blur sets how far a halo reaches, and more passes only smooth its fall.
std::size_t passRadius(double blur, int passes) {
    const double inThree = std::round(blur / 2.5);
    // The spread of a box blur grows with r * (r + 1), so that sum is shared among the passes and
    // solved for r. Blur 10 gives 4 in three passes: the share is 20, and (sqrt(81) - 1) / 2 is 4.
    // In a single pass the share is 60 and the radius 7.
    const double spread = 3 * inThree * (inThree + 1) / passes;
    return static_cast<std::size_t>(std::lround((std::sqrt(1 + 4 * spread) - 1) / 2));
}

}  // namespace

void Renderer::draw(const stage::Scene& scene, const Rect& area) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&device_, &size.x, &size.y);
    const Affine toOutput =
        Affine::scaling(size.x / area.width, size.y / area.height) * Affine::translation(-area.x, -area.y);
    // Cached sprites may have been fitted to the old scale. The new one must be in place before
    // decoding, since fitted() reads it.
    if (std::exchange(toOutput_, toOutput) != toOutput) forget();

    decodeSideBySide(scene);
    for (const stage::Stroke& stroke : scene) draw(stroke);
    // Each stroke sets its own clip, and the last one would otherwise stay.
    SDL_RenderSetClipRect(&device_, nullptr);
    // SDL may hold commands back, and a canvas's surface is read as soon as this returns.
    SDL_RenderFlush(&device_);
    trim(scene.size());
}

SDL_Rect Renderer::inOutput(const Rect& part) const {
    return pixels(toOutput_.apply(part));
}

bool Renderer::bySoftware() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&device_, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// A new view brings its backdrop and its props at once, and decoding them is most of the wait.
void Renderer::decodeSideBySide(const stage::Scene& scene) {
    std::vector<stage::Picture> wanted;
    for (const stage::Stroke& stroke : scene) {
        const auto* picture = std::get_if<stage::Picture>(&stroke.content);
        // Asking the cache also moves a picture that is there to the front. A picture drawn more
        // than once is decoded once.
        if (picture != nullptr && recall(*picture) == nullptr && std::ranges::count(wanted, *picture) == 0)
            wanted.push_back(*picture);
    }
    if (wanted.empty()) return;
    // Done before the threads start, so that they do not each try to set up the decoder.
    IMG_Init(IMG_INIT_WEBP);

    std::vector<Raster> rasters(wanted.size());
    std::atomic<std::size_t> next = 0;
    // Declared after what the threads use, so if an exception leaves this function, the futures
    // wait for their threads before the rasters and the counter go.
    std::vector<std::future<void>> decoders(std::min(kDecoders, wanted.size()));
    for (auto& decoder : decoders) {
        decoder = std::async(std::launch::async, [&] {
            // The shared counter hands out each index once. No two threads write to the same
            // raster, so they need no lock.
            for (auto i = next++; i < wanted.size(); i = next++) rasters[i] = rasterise(wanted[i]);
        });
    }
    // Also throws here whatever a decoder threw.
    for (auto& decoder : decoders) decoder.get();
    // The exchange empties each raster, so its surface is freed as soon as its texture is made.
    for (std::size_t i = 0; i < wanted.size(); ++i) remember(wanted[i], std::exchange(rasters[i], {}));
}

Renderer::Raster Renderer::rasterise(const stage::Picture& picture) const {
    const std::string bytes = content_.read(picture.id);
    Surface decoded(checked(IMG_LoadTyped_RW(streamOver(bytes), 1, "WEBP"), "decode a picture"));
    // Only a software renderer gets pictures already stretched; other devices stretch them as they
    // draw.
    return {bySoftware() ? fitted(std::move(decoded)) : std::move(decoded), picture.rect};
}

/// A processor is slow to stretch, so a picture is brought to the screen's size once and only copied after
/// that.
Surface Renderer::fitted(Surface picture) const {
    // Pictures without alpha keep a format without it, so they can be copied with no blending. The
    // stretch below needs 32-bit pixels and the same format on both sides.
    const Uint32 format = picture->format->Amask != 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    picture.reset(checked(SDL_ConvertSurfaceFormat(picture.get(), format, 0), "convert a picture"));
    const auto stretched = [](int length, double scale) {
        // With a density of 2 and a scale of 1.5, 200 pixels become 150. The small subtraction
        // keeps a rounding error just above 150 from giving 151.
        return static_cast<int>(std::ceil(length * scale / stage::kDensity - 1e-6));
    };
    Surface result =
        blankSurface(stretched(picture->w, toOutput_.a), stretched(picture->h, toOutput_.d), format);
    SDL_SoftStretchLinear(picture.get(), nullptr, result.get(), nullptr);
    return result;
}

Renderer::Raster Renderer::rasterise(const stage::Text& text) const {
    if (TTF_WasInit() == 0) TTF_Init();
    // The font reads from these bytes for as long as it is open, so they are declared before it
    // and destroyed after it.
    const std::string bytes = content_.read(pack::kFont);
    const Owned<TTF_Font, TTF_CloseFont> font(
        checked(TTF_OpenFontRW(streamOver(bytes), 1, whole(text.style.size * kDensity)), "open the font"));
    Surface line(checked(
        TTF_RenderUTF8_Blended(font.get(), text.text.c_str(), channels(text.style.colour, 1)), "write text"));
    const double width = line->w / kDensity;
    const double height = line->h / kDensity;
    // The text is centred on its own origin, and the stroke's matrix puts it in place. Dividing by
    // the density undoes the enlarged font size.
    return {std::move(line), {-width / 2, -height / 2, width, height}};
}

/// The shape's alpha, blurred, strengthened and tinted.
Renderer::Raster Renderer::rasterise(const stage::Halo& halo) const {
    Rect rect;
    for (const stage::Stroke& stroke : halo.shape) {
        if (const auto* picture = std::get_if<stage::Picture>(&stroke.content))
            rect = rect.united(stroke.matrix.apply(picture->rect));
    }
    // Leaves the margin that the blur spreads into.
    rect = rect.grown(2 * halo.glow.blur);
    Surface result = blankSurface(whole(rect.width * kDensity), whole(rect.height * kDensity));
    // Has a renderer and a cache of its own, so drawing the shape does not disturb this one's.
    Canvas canvas(result->w, result->h, content_);

    std::vector<float> alpha;
    for (const Uint32 pixel : pixelsOf(canvas.draw(halo.shape, rect)))
        alpha.push_back(static_cast<float>(pixel >> 24) / 255);
    const int passes = std::max(halo.glow.quality, 1);
    const auto radius = passRadius(halo.glow.blur * kDensity, passes);
    // Each box blur takes two turns, one along the rows and one along the columns. Odd turns work
    // on a picture lying on its side, hence the height as its width, and the even total brings it
    // back upright.
    for (int pass = 0; pass < 2 * passes; ++pass)
        alpha =
            blurredAndTurned(alpha, static_cast<std::size_t>(pass % 2 == 0 ? result->w : result->h), radius);

    std::ranges::transform(alpha, pixelsOf(*result).begin(), [&](float value) {
        // An alpha of 0.4 with strength 2 gives 0.8, or 204. The colour must leave its top byte
        // empty, because the alpha goes there.
        return Uint32{channels(0, value * halo.glow.strength).a} << 24 | halo.glow.colour;
    });
    return {std::move(result), rect};
}

Renderer::Sprite* Renderer::recall(const Subject& subject) {
    const auto found = std::ranges::find(cache_, subject, &Sprite::subject);
    if (found == cache_.end()) return nullptr;
    // Splicing relinks the sprite without moving it in memory, so pointers to it stay valid.
    cache_.splice(cache_.begin(), cache_, found);
    return &cache_.front();
}

// Does not look for an earlier sprite of the same subject, so callers ask recall() first.
Renderer::Sprite& Renderer::remember(const Subject& subject, const Raster& raster) {
    Texture texture(checked(SDL_CreateTextureFromSurface(&device_, raster.surface.get()), "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    cache_.push_front({subject, std::move(texture), raster.rect, {raster.surface->w, raster.surface->h}});
    return cache_.front();
}

/// Spares the sprites just drawn, however large they are together.
void Renderer::trim(std::size_t spared) {
    std::size_t bytes = 0;
    std::size_t count = 0;
    // Counts from the latest used sprite back. After a scene of 20 strokes the first 20 sprites
    // stay, even at 50 MiB; from the 21st on, the first to find the total over the limit goes,
    // with all behind it.
    const auto overflows = [&](const Sprite& sprite) {
        bytes += 4 * static_cast<std::size_t>(sprite.size.x * sprite.size.y);
        return ++count > spared && bytes > kCacheBytes;
    };
    cache_.erase(std::ranges::find_if(cache_, overflows), cache_.end());
}

void Renderer::draw(const stage::Stroke& stroke) {
    const SDL_Rect window = inOutput(stroke.window);
    SDL_RenderSetClipRect(&device_, &window);
    const auto drawContent = [&]<typename Content>(const Content& content) {
        if constexpr (std::is_same_v<Content, stage::Wash>) {
            const SDL_Color colour = channels(content.colour, content.alpha * stroke.alpha);
            const SDL_Rect rect = inOutput(stroke.matrix.apply(content.rect));
            SDL_SetRenderDrawBlendMode(&device_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(&device_, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(&device_, &rect);
        } else {
            const Sprite* sprite = recall(stroke.content);
            // Pictures were put in the cache before drawing began, so rasterising here is left to
            // text and halos.
            copy(sprite != nullptr ? *sprite : remember(stroke.content, rasterise(content)), stroke);
        }
    };
    std::visit(drawContent, stroke.content);
}

void Renderer::copy(const Sprite& sprite, const stage::Stroke& stroke) {
    SDL_Texture* texture = sprite.texture.get();
    // Set at each copy, since strokes with different alphas can share one texture.
    SDL_SetTextureAlphaMod(texture, channels(0, stroke.alpha).a);
    const stage::Pose pose = stage::Pose::from(stroke.matrix);
    // A texture made from an opaque picture may have blending off, but a faded one must let the
    // scene through.
    if (stroke.alpha < 1 || pose.rotation != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (pose.rotation == 0 && pose.scaleY > 0) {
        // Without a turn or a flip, a plain rectangle in output pixels will do. A sprite 100
        // pixels wide whose rectangle comes out at 101 is copied at 100.
        SDL_Rect rect = inOutput(stroke.matrix.apply(sprite.rect));
        // A pixel's difference is only rounding, and not worth a stretch.
        if (std::abs(rect.w - sprite.size.x) <= 1 && std::abs(rect.h - sprite.size.y) <= 1)
            rect = {rect.x, rect.y, sprite.size.x, sprite.size.y};
        SDL_RenderCopy(&device_, texture, nullptr, &rect);
        return;
    }

    // The screen stretches a thing after it has turned, so the device has to do the stretching.
    const stage::Point centre = (toOutput_ * stroke.matrix).apply(sprite.rect.centre());
    const double width = sprite.rect.width * pose.scaleX;
    const double height = sprite.rect.height * std::abs(pose.scaleY);
    const auto real = [](double value) { return static_cast<float>(value); };
    // SDL multiplies by the scale set below, so the centre is divided by it first. A centre at 300
    // with scale 2 becomes 150; a width of 100 then runs from 100 to 200, which is 200 to 400 on
    // the screen.
    const SDL_FRect rect{real(centre.x / toOutput_.a - width / 2), real(centre.y / toOutput_.d - height / 2),
                         real(width), real(height)};
    SDL_RenderSetScale(&device_, real(toOutput_.a), real(toOutput_.d));
    // With no centre given, SDL turns the sprite about the middle of its rectangle.
    SDL_RenderCopyExF(&device_, texture, nullptr, &rect, pose.rotation, nullptr,
                      pose.scaleY < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // The other drawing calls count in output pixels and need a scale of 1.
    SDL_RenderSetScale(&device_, 1, 1);
}

// The device draws into the surface and the renderer onto the device, so the members must be
// declared in that order.
Canvas::Canvas(int width, int height, const pack::Content& content)
    : surface_(blankSurface(width, height)),
      device_(checked(SDL_CreateSoftwareRenderer(surface_.get()), "make a canvas")),
      renderer_(*device_, content) {}

// The surface still belongs to the canvas. It is not cleared between calls, so a second scene is
// drawn over the first.
SDL_Surface& Canvas::draw(const stage::Scene& scene, const Rect& area) {
    renderer_.draw(scene, area);
    return *surface_;
}

void Canvas::savePng(const std::string& file) const {
    // The copy has no alpha channel, so the saved picture is opaque.
    const Surface plain(
        checked(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0), "copy the canvas"));
    if (IMG_SavePNG(plain.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace platform::sdl
