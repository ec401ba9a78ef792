#pragma once

#include "engine/core/Color.h"
#include "engine/display/Node.h"

#include <optional>

namespace engine {

class Raster;

// Pixels, and the size in stage units at which they show. Copies share the pixels.
struct Image {
    std::shared_ptr<const Raster> pixels;
    double width = 0;
    double height = 0;
    double density = 1; // pixels to a unit
};

// Draws `area` of a node, in the node's own coordinates and at the window's resolution, on a
// ground or on nothing. The node's own place, alpha, mask and visibility do not count.
Image snapshot(const Node& node, const Rect& area, std::optional<Color> ground = {});

// Whether a picture (art or an image) leaves ink at a point of its own coordinates, as it is drawn
// under `toStage`. Nothing is covered by a picture that could not be drawn.
bool pictureCovers(const Node& picture, Point local, const Matrix& toStage);

class Bitmap;
using BitmapPtr = std::shared_ptr<Bitmap>;

// A leaf that shows an image, with its top left corner on the origin.
class Bitmap : public Node {
public:
    static BitmapPtr create(Image image) { return std::make_shared<Bitmap>(std::move(image)); }
    explicit Bitmap(Image image) : _image(std::move(image)) {}

    const Image& image() const { return _image; }
    Leaf leaf() const override { return Leaf::Bitmap; }
    Rect boundsUnder(const Matrix& matrix) const override {
        return matrix.apply(Rect{0, 0, _image.width, _image.height});
    }
    bool shapeContains(Point local, const Matrix& toStage) const override {
        return pictureCovers(*this, local, toStage);
    }

private:
    Image _image;
};

} // namespace engine
