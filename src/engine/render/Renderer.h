#pragma once

#include "engine/core/Service.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Definition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Stage;

// Keeps a picture of the stage up to date. The stage's area is shown whole and centred, with as
// much around it as fits.
class Renderer : public Service<Renderer> {
public:
    explicit Renderer(const Stage& stage);
    ~Renderer();

    // In pixels. Until it is called, the picture has the size of the stage's area. It draws into
    // its own pixels, or straight into `pixels`, rows of `width` opaque ones that the caller keeps
    // until the next resize.
    void resize(int width, int height, std::uint32_t* pixels = nullptr);
    int width() const;
    int height() const;
    // From the stage's coordinates to pixels.
    const Matrix& view() const { return _view; }

    // Draws what has changed, and returns the rectangles of pixels that it touched.
    std::vector<Rect> draw();
    // Makes the next draw() draw everything.
    void invalidate();

    // Rows of width() opaque 0xAARRGGBB pixels, the top one first.
    const std::uint32_t* pixels() const;
    void writePng(const std::string& file) const;

    Image snapshot(const Node& node, const Rect& area, std::optional<Color> ground);
    // Whether a picture leaves ink at a point of its own coordinates, as it is drawn under
    // `toStage`: read from the very raster that shows it, which is made if it is not yet cached.
    bool covers(const Node& picture, Point local, const Matrix& toStage);

    // Asks for a picture to be drawn beside the frames, as it would be drawn under `toStage`, if it
    // falls within the picture.
    void paintAhead(const ArtDefinition& art, const Matrix& toStage);
    void paintAhead(const TextDefinition& text, const Matrix& toStage);

    // What the cache of rasters holds, and the most that it may hold, in bytes.
    std::size_t cachedBytes() const;
    std::size_t cacheLimit() const;

private:
    struct State;

    const Stage& _stage;
    Matrix _view;
    std::unique_ptr<State> _state;
};

} // namespace engine
