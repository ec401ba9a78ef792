#pragma once

#include "engine/display/Definition.h"

namespace engine {

class Raster;
class TextField;

// A leaf that shows a drawing of the content.
class Art : public Node {
public:
    // The raster that the last hit test read, at its density, for the next one to read unless the
    // drawing has let it go.
    struct HitRaster {
        std::weak_ptr<const Raster> raster;
        double density = 0;
    };

    explicit Art(std::shared_ptr<const ArtDefinition> art) : _art(std::move(art)) {}

    const ArtDefinition& definition() const { return *_art; }
    Leaf leaf() const override { return Leaf::Art; }
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(_art->bounds); }
    bool shapeContains(Point local, const Matrix& toStage) const override;
    HitRaster& hitRaster() const { return _hitRaster; }

private:
    std::shared_ptr<const ArtDefinition> _art;
    mutable HitRaster _hitRaster;
};

// Asks for a picture to be drawn ahead, as it would be drawn under `toStage`, for a frame that will
// show it soon; or a text. Only a renderer does anything with this.
void paintAhead(const ArtDefinition& art, const Matrix& toStage);
void paintAhead(const TextDefinition& text, const Matrix& toStage);

// The field of a scene's text.
std::shared_ptr<TextField> createText(const TextDefinition& text);

// A leaf that shows a line as far as Property::Drawn says.
class Line : public Node {
public:
    explicit Line(std::shared_ptr<const LineDefinition> line) : _line(std::move(line)) {}

    const LineDefinition& definition() const { return *_line; }
    Leaf leaf() const override { return Leaf::Line; }
    std::vector<Point> drawnPoints() const;
    Rect boundsUnder(const Matrix& matrix) const override;
    // Only as far as it is drawn.
    bool shapeContains(Point local, const Matrix& toStage) const override;

private:
    std::shared_ptr<const LineDefinition> _line;
};

// The node for any definition but a clip's or a sound's.
NodePtr createLeaf(const DefinitionPtr& definition);

} // namespace engine
