#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {

class Raster;

// Paints `source` over the pixels of `target` that lie in `area`, mapped by `matrix` from the
// source's pixels to the target's and sampled bilinearly, at `alpha`. It is meant for turned
// pictures, which the general path of the compositing library draws several times slower. Each
// pixel depends only on the matrix, so drawing a part gives the same pixels as drawing the whole.
void paintTurned(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                 std::uint32_t* target, int width, int height, int stride);

} // namespace engine
