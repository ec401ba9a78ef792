#pragma once

#include "engine/display/Node.h"
#include "engine/render/RasterCache.h"

namespace engine {

// The rectangle, in its own coordinates, in which a leaf may leave ink.
Rect inkBounds(const Node& leaf);

// Draws an SVG document, given as text, to fill `bounds`. Throws if it cannot be read.
void drawSvg(std::string_view document, Canvas& canvas, const Rect& bounds);

// The raster of a leaf's ink bounds, at `density` pixels to a unit.
RasterPtr paintLeaf(const Node& leaf, double density, RasterCache& cache);

} // namespace engine
