#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "bake/draft.h"
#include "bake/expander.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface blankSurface(int width, int height);

/// A finished picture, trimmed to its paint. No bytes if nothing of it shows.
struct Painted {
    stage::Rect rect;
    std::string webp;
};

/// A piece's markup without its filters, which make no difference to its shapes.
std::string outline(const Piece& piece);

/// The box round a piece's shapes, in the units of its markup.
stage::Rect measure(const Piece& piece, const Servers& servers);

/// Changes whenever the picture would.
stage::PictureId identify(const Painting& painting);

Painted paint(const Painting& painting, const Servers& servers);

/// Paints a piece whose bounds begin at the origin, one pixel to a unit.
void writePng(const Piece& piece, const Servers& servers, const std::filesystem::path& file);

Surface decode(const Painted& painted);

}  // namespace bake
