#pragma once

#include "engine/display/Filter.h"
#include "engine/render/RasterCache.h"

namespace engine {

// `density` is the number of pixels to a stage unit.

// How many pixels a filter can spread what it is given.
int reachOf(const Filter& filter, double density);
void applyFilter(const Filter& filter, double density, Raster& raster);
void addFilter(Fingerprint& fingerprint, const Filter& filter);

// Keeps of `raster` what `mask`, which has the same size, covers.
void applyMask(const Raster& mask, Raster& raster);

} // namespace engine
