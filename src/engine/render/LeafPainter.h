#pragma once

#include "engine/display/Node.h"
#include "engine/render/RasterCache.h"

namespace engine {

// The rectangle, in its own coordinates, in which a leaf may leave ink.
Rect inkBounds(const Node& leaf);

// The raster of a leaf's ink bounds, at `density` pixels to a unit.
RasterPtr paintLeaf(const Node& leaf, double density, RasterCache& cache);

} // namespace engine
