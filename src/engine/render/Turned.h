#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class Raster;

// Paints `source` over the pixels of `target` that lie in `area`, mapped by `matrix` from the
// source's pixels to the target's and sampled bilinearly, at `alpha`. It is meant for turned
// pictures, which the general path of the compositing library draws several times slower. Each
// pixel depends only on the matrix, so drawing a part gives the same pixels as drawing the whole.
void paintTurned(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                 std::uint32_t* target, int width, int height, int stride);

// `source` mapped by `matrix` onto a clear raster of `width` by `height` pixels of its own, kept
// as runs where that takes less memory. It is turned a band of rows at a time, which gives the
// pixels of turning it whole, for paintTurned() moves a picture by the whole pixels of its shift
// and nothing else.
Raster turnedInRuns(const Raster& source, const Matrix& matrix, int width, int height);

// The ways of painting that this processor runs, the plainest first and the fastest last. Each
// gives the same pixels; paintTurned() takes the fastest.
enum class TurnedPath { Plain, Sse2, Avx2 };
std::vector<TurnedPath> turnedPaths();
void paintTurned(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                 std::uint32_t* target, int width, int height, int stride, TurnedPath path);

} // namespace engine
