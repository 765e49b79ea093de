/*
 * Paints pieces of SVG markup into trimmed WebP pictures, with librsvg drawing onto cairo
 * surfaces. An Easel draws the lit pieces, shades them by the lights, adds the shining pieces,
 * then crops and encodes what shows. Each draw wraps the markup in a small document holding just
 * the gradients, filters and the like that it refers to. The same drawing code serves measuring
 * and PNG output, and decode brings a finished picture back as a surface.
 */
#include "bake/painter.h"

#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <array>
#include <cstring>
#include <set>
#include <span>

#include "bake/values.h"
#include "pack/checksum.h"

namespace bake {
namespace {

using stage::Affine;
using stage::Rect;

/// Part of every picture's id: change it when the same markup would be painted differently.
constexpr std::string_view kTechnique = "2";

constexpr int kLargest = 4096;
constexpr int kOverscan = 12;  ///< Filters pull in what lies just outside the picture.
constexpr int kLightStep = 3;  ///< Light is soft, and is painted at one pixel in three.
constexpr int kGrid = 3;       ///< Two stage units, so that a prop's frames round alike on screen.
constexpr float kQuality = 77;
constexpr int kAlphaQuality = 76;  ///< 64 steps of opacity, which a soft shadow does not betray.

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    // Grows a rectangle outwards to whole multiples of the grid. With a grid of 3, a span from 7.2
    // to 11.2 becomes 6 to 12. The slack of 1e-4 absorbs rounding errors: an edge at 9.0001 stays
    // at 9 and does not claim another step up to 12.
    static Box round(const Rect& r, int grid) {
        const auto down = [&](double v) { return grid * static_cast<int>(std::floor(v / grid + 1e-4)); };
        const auto up = [&](double v) { return grid * static_cast<int>(std::ceil(v / grid - 1e-4)); };
        return {down(r.x), down(r.y), up(r.right()) - down(r.x), up(r.bottom()) - down(r.y)};
    }

    Rect rect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
};

/// Blue, green, red and alpha, with the alpha multiplied in.
using Pixel = std::array<unsigned char, 4>;

// A view of one row in the surface's own memory, not a copy, so writes land on the surface and the
// span must not outlive it. The stride is in bytes and may exceed four times the width.
std::span<Pixel> row(const Surface& surface, int y) {
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    const auto width = static_cast<std::size_t>(cairo_image_surface_get_width(surface.get()));
    return {reinterpret_cast<Pixel*>(data + y * stride), width};
}

// Gathers every server the text refers to, including those reached through other servers. An id is
// an underscore and 16 more characters, taken from just after the '#'. Each server is put in the
// set before its own text is searched, so repeats are skipped and a circle of references ends.
void collectServers(const std::string& text, const Servers& servers, std::set<const std::string*>& found) {
    constexpr std::size_t kIdLength = 17;
    for (auto at = text.find("#_"); at != std::string::npos; at = text.find("#_", at + 1)) {
        const auto server = servers.find(std::string_view(text).substr(at + 1, kIdLength));
        if (server != servers.end() && found.insert(&server->second).second) {
            collectServers(server->second, servers, found);
        }
    }
}

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(const Source& source, GError* error) {
    // The message is copied first, because clearing the error frees it.
    const std::string reason = error != nullptr ? error->message : "cannot be drawn";
    g_clear_error(&error);
    source.fail(reason);
}

Document document(const Source& source, const std::string& body, const Servers& servers, int width,
                  int height) {
    // The set is ordered by address, which may differ from run to run. That does no harm, as
    // references are resolved by id and identify does not hash this text.
    std::set<const std::string*> used;
    collectServers(body, servers, used);
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
                       R"(" height=")" + std::to_string(height) + R"("><defs>)";
    for (const std::string* server : used) text += *server;
    text += "</defs>" + body + "</svg>";

    GError* error = nullptr;
    Document handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        &g_object_unref);
    if (!handle) fail(source, error);
    return handle;
}

/// Draws on just one part of a canvas: the renderer's filters cost by the size of what they are given.
void draw(const Piece& piece, const Affine& toCanvas, const Surface& canvas, const Box& part,
          const Servers& servers) {
    // Read from the right: the piece's own matrix, then the canvas's, then a shift that brings the
    // corner of the part to the origin of the window.
    const Affine matrix = Affine::translation(-part.x, -part.y) * toCanvas * piece.matrix;
    const Document svg =
        document(piece.source, "<g transform=\"" + written(matrix) + "\">" + piece.markup + "</g>", servers,
                 part.width, part.height);
    // The window owns no pixels. It borrows the canvas's memory from the part's first pixel on,
    // and steps by the canvas's stride to stay in the same columns. The part must therefore lie
    // wholly within the canvas.
    const Surface window(
        cairo_image_surface_create_for_data(row(canvas, part.y)[static_cast<std::size_t>(part.x)].data(),
                                            CAIRO_FORMAT_ARGB32, part.width, part.height,
                                            cairo_image_surface_get_stride(canvas.get())),
        &cairo_surface_destroy);
    const Context context(cairo_create(window.get()), &cairo_destroy);
    const RsvgRectangle viewport{0, 0, 1.0 * part.width, 1.0 * part.height};
    GError* error = nullptr;
    if (rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error) == 0)
        fail(piece.source, error);
    cairo_surface_flush(window.get());
}

// Expects rows packed without gaps, colours not multiplied by alpha, and at least one pixel, since
// it takes the address of the first.
std::string toWebp(const std::vector<Pixel>& plain, int width, int height) {
    WebPConfig config;
    WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kQuality);
    config.alpha_quality = kAlphaQuality;

    std::string bytes;
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.width = width;
    picture.height = height;
    picture.custom_ptr = &bytes;
    // A lambda without captures can serve as libwebp's C callback, so the string travels in
    // custom_ptr. Returning 1 tells the encoder to go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(data, data + size);
        return 1;
    };
    const bool encoded = WebPPictureImportBGRA(&picture, plain.front().data(), width * 4) != 0 &&
                         WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("a picture could not be encoded");
    return bytes;
}

// Holds the canvas for one painting, with a margin of kOverscan on every side. It keeps references
// to the painting and the servers, which must outlive it.
class Easel {
public:
    // Bounds at 10, 10 of 50 by 20 units with density 2 scale to 20, 20 and 100 by 40 pixels,
    // which the grid widens to 18, 18 and 102 by 42. The canvas is then 126 by 66, and the shift
    // is 12 - 18 = -6, so unit 10 lands on pixel 14.
    Easel(const Painting& painting, const Servers& servers)
        : painting_(painting),
          servers_(servers),
          picture_(
              Box::round(Affine::scaling(painting.density, painting.density).apply(painting.bounds), kGrid)),
          whole_{0, 0, picture_.width + 2 * kOverscan, picture_.height + 2 * kOverscan},
          toCanvas_(Affine::translation(kOverscan - picture_.x, kOverscan - picture_.y) *
                    Affine::scaling(painting.density, painting.density)) {
        // Checked before the canvas is allocated. The mistake is reported at the first lit piece,
        // or the first shining one if none is lit, so a painting needs at least one of either.
        if (std::max(picture_.width, picture_.height) > kLargest) {
            (painting.lit.empty() ? painting.shining : painting.lit)
                .front()
                .source.fail("this makes a picture over 4096 pixels across");
        }
        canvas_ = blankSurface(whole_.width, whole_.height);
    }

    Painted paint() {
        for (const Piece& piece : painting_.lit) add(piece);
        // Light alters whatever is already on the canvas, so it has to come after the lit pieces
        // and before the shining ones.
        if (!painting_.lit.empty()) applyLight();
        for (const Piece& piece : painting_.shining) add(piece);
        const Box kept = paintedPart();
        if (kept.width <= 0) return {};
        // The box is in canvas pixels, and the inverse takes it back to the painting's units. In
        // the constructor's example, pixel 12 becomes (12 + 6) / 2 = 9.
        return {toCanvas_.inverse().apply(kept.rect()), encode(kept)};
    }

private:
    // The bounds already include the piece's own matrix, so only the canvas's is applied. One
    // pixel is added for soft edges, or the whole margin if filters reach further. Clipping to the
    // canvas keeps the promise draw needs, and a piece entirely outside is skipped.
    void add(const Piece& piece) {
        const Rect part =
            toCanvas_.apply(piece.bounds).grown(piece.reach > 0 ? kOverscan : 1).intersected(whole_.rect());
        if (!part.empty()) draw(piece, toCanvas_, canvas_, Box::round(part, 1), servers_);
    }

    /// The lights over a plain ground, at the canvas's size.
    Surface lightOver(double ground) const {
        // A canvas 126 pixels wide needs 42 cells and gets 44, so that smoothing at the far edges
        // still finds painted light.
        const Box small{0, 0, whole_.width / kLightStep + 2, whole_.height / kLightStep + 2};
        const Surface map = blankSurface(small.width, small.height);
        const Context base(cairo_create(map.get()), &cairo_destroy);
        cairo_set_source_rgb(base.get(), ground, ground, ground);
        cairo_paint(base.get());
        const Affine toMap = Affine::scaling(1.0 / kLightStep, 1.0 / kLightStep) * toCanvas_;
        for (const Piece& light : painting_.lights) draw(light, toMap, map, small, servers_);
        // The lights were drawn through other surfaces on the same memory, so cairo must be told
        // that the map has changed before using it as a source.
        cairo_surface_mark_dirty(map.get());

        Surface full = blankSurface(whole_.width, whole_.height);
        const Context context(cairo_create(full.get()), &cairo_destroy);
        cairo_scale(context.get(), kLightStep, kLightStep);
        cairo_set_source_surface(context.get(), map.get(), 0, 0);
        // Bilinear filtering hides the cells of the enlarged map. Padding repeats its border,
        // where samples from outside would otherwise fade the edges to clear.
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
        cairo_paint(context.get());
        return full;
    }

    /// Multiplying, screening and plain paint all map a colour along a straight line. So what the lights do
    /// to black and to white tells what they do to any pixel, and a prop's clear pixels stay clear.
    void applyLight() {
        const Surface black = lightOver(0);
        const Surface white = lightOver(1);
        for (int y = 0; y < whole_.height; ++y) {
            const auto low = row(black, y);
            const auto high = row(white, y);
            const auto pixels = row(canvas_, y);
            for (std::size_t x = 0; x < pixels.size(); ++x) {
                for (std::size_t c = 0; c < 3; ++c) {
                    // Colours carry their alpha, so the black result is scaled by alpha and the
                    // difference by the colour. If black turns to 40 and white to 200, a pixel of
                    // colour 64 and alpha 128 gives 40 * 128 + 160 * 64 = 15360, and after
                    // rounding 60. A clear pixel gives 0. Alpha itself is left alone.
                    const int lit = low[x][c] * pixels[x][3] + (high[x][c] - low[x][c]) * pixels[x][c];
                    pixels[x][c] = static_cast<unsigned char>((lit + 127) / 255);
                }
            }
        }
    }

    // Searches only inside the margin and treats an alpha of 0 or 1 as clear. With paint in
    // columns 2 to 5 of a row, first is 2 and end is 6, giving a width of 4. A row without paint
    // has end at 0 and a negative width, so united has to pass over such a rectangle.
    Box paintedPart() const {
        Rect found;
        for (int y = kOverscan; y < kOverscan + picture_.height; ++y) {
            const auto pixels = row(canvas_, y).subspan(kOverscan, static_cast<std::size_t>(picture_.width));
            const auto shows = [](const Pixel& pixel) { return pixel[3] > 1; };
            const auto first = std::find_if(pixels.begin(), pixels.end(), shows) - pixels.begin();
            const auto end = pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), shows);
            found = found.united(
                {static_cast<double>(kOverscan + first), 1.0 * y, static_cast<double>(end - first), 1});
        }
        // The margin and the picture's sides are multiples of the grid, so rounding outwards
        // cannot leave the picture.
        return found.empty() ? Box{} : Box::round(found, kGrid);
    }

    std::string encode(const Box& part) const {
        std::vector<Pixel> plain;
        for (int y = part.y; y < part.y + part.height; ++y) {
            for (Pixel pixel :
                 row(canvas_, y)
                     .subspan(static_cast<std::size_t>(part.x), static_cast<std::size_t>(part.width))) {
                // WebP wants colours without their alpha, so it is divided out: 64 at alpha 128
                // becomes 127. Alpha 0 would divide by zero and 255 changes nothing, so both are
                // skipped. The cap at 255 covers a colour larger than its alpha, which would wrap
                // round.
                for (std::size_t c = 0; c < 3 && pixel[3] != 0 && pixel[3] != 255; ++c) {
                    pixel[c] = static_cast<unsigned char>(std::min(255, pixel[c] * 255 / pixel[3]));
                }
                plain.push_back(pixel);
            }
        }
        return toWebp(plain, part.width, part.height);
    }

    const Painting& painting_;
    const Servers& servers_;
    Box picture_;
    Box whole_;
    Affine toCanvas_;
    Surface canvas_{nullptr, &cairo_surface_destroy};
};

}  // namespace

// Cairo clears a new image surface, so every pixel starts out transparent.
Surface blankSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy};
}

std::string outline(const Piece& piece) {
    std::string text = piece.markup;
    constexpr std::string_view kFilter = " filter=\"";
    // The search resumes at the same place, since the erased text has been replaced by what
    // followed it. Quotes inside values are escaped, so the next quote is the one that closes the
    // attribute.
    for (auto at = text.find(kFilter); at != std::string::npos; at = text.find(kFilter, at)) {
        text.erase(at, text.find('"', at + kFilter.size()) + 1 - at);
    }
    return text;
}

// The piece's matrix is not applied here, so the result cannot stand in for its bounds until it
// has been. The one-pixel document does not clip the ink box.
Rect measure(const Piece& piece, const Servers& servers) {
    const Document svg = document(piece.source, outline(piece), servers, 1, 1);
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, &error) == 0) {
        fail(piece.source, error);
    }
    return {ink.x, ink.y, ink.width, ink.height};
}

stage::PictureId identify(const Painting& painting) {
    const Rect& r = painting.bounds;
    // An Affine serves here merely as a list of six numbers to be written out, the last being
    // filler.
    std::string recipe =
        std::string(kTechnique) + written({r.x, r.y, r.width, r.height, painting.density, 0});
    for (const auto* pieces : {&painting.lit, &painting.lights, &painting.shining}) {
        for (const Piece& piece : *pieces) recipe += written(piece.matrix) + piece.markup;
        // The divider tells the lists apart: the same piece gets another id when it moves from lit
        // to shining. Servers count only through the ids in the markup, so a server with new
        // content needs a new id.
        recipe += '|';
    }
    return pack::checksum(recipe);
}

Painted paint(const Painting& painting, const Servers& servers) {
    return Easel(painting, servers).paint();
}

void writePng(const Piece& piece, const Servers& servers, const std::filesystem::path& file) {
    // The box is both the size of the canvas and the part drawn on it, which agree only when it
    // begins at the origin.
    const Box box = Box::round(piece.bounds, 1);
    const Surface canvas = blankSurface(box.width, box.height);
    draw(piece, {}, canvas, box, servers);
    if (cairo_surface_write_to_png(canvas.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

Surface decode(const Painted& painted) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(painted.webp.data());
    int width = 0;
    int height = 0;
    WebPGetInfo(bytes, painted.webp.size(), &width, &height);
    Surface surface = blankSurface(width, height);

    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    const int stride = cairo_image_surface_get_stride(surface.get());
    // This order has alpha multiplied in, as cairo expects, and so undoes the division made in
    // encode. With external memory, libwebp writes straight into the surface and neither allocates
    // nor frees the pixels.
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {cairo_image_surface_get_data(surface.get()), stride,
                            static_cast<std::size_t>(stride * height)};
    if (WebPDecode(bytes, painted.webp.size(), &config) != VP8_STATUS_OK)
        throw std::runtime_error("a cached picture is damaged");
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace bake
