#pragma once

#include "engine/display/Definition.h"
#include "engine/display/Node.h"
#include "engine/render/RasterCache.h"

#include <chrono>

namespace engine {

class TextField;

// The rectangle, in its own coordinates, in which a leaf may leave ink.
Rect inkBounds(const Node& leaf);

// Draws an SVG document, given as text, to fill `bounds`. Throws if it cannot be read.
void drawSvg(std::string_view document, Canvas& canvas, const Rect& bounds);

// The raster of a leaf's ink bounds, at `density` pixels to a unit. Art may still be being drawn
// on other threads when it is handed out: whatever reads pixels calls finishPainting() first.
RasterPtr paintLeaf(const Node& leaf, double density, RasterCache& cache);

// Asks for a picture to be drawn at `density` on the painting threads, beside the frames that do
// not show it yet, so that the one that does finds it drawn. Nothing waits for it, nor reads it,
// until paintLeaf() hands it out; the cache may drop it before, and then it is not drawn at all.
// Without painting threads it does nothing, and gives null.
RasterPtr paintArtAhead(const ArtDefinition& art, double density, RasterCache& cache);

// The same for a text field that is not edited, drawn as paintLeaf() would draw it.
RasterPtr paintTextAhead(const TextField& field, double density, RasterCache& cache);
// Lets go of what was asked for ahead, and waits for what has been begun of it.
void dropPaintingAhead();

// Waits until all art handed out is drawn. A picture that cannot be drawn is reported then, and
// anything else that went wrong is thrown then, as drawing it at once would have.
void finishPainting();
// Waits until the art of one raster is drawn, and no longer; what went wrong with it is told by
// finishPainting().
void finishPainting(const Raster& raster);

// Waits until the painting threads have drawn what was asked of them ahead, or for `most` at most:
// what they get done while a window waits for its next tick.
void awaitPaintingAhead(std::chrono::microseconds most);

// How many threads draw art beside the drawing thread. With none, art is drawn at once.
int paintingThreads();
void setPaintingThreads(int count);

} // namespace engine
