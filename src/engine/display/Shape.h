#pragma once

#include "engine/core/Color.h"
#include "engine/display/Node.h"

#include <cstdint>
#include <vector>

namespace engine {

class Shape;
using ShapePtr = std::shared_ptr<Shape>;

// A leaf drawn by code.
class Shape : public Node {
public:
    struct Figure {
        enum class Kind { Rectangle, Ellipse, Stroke };
        Kind kind;
        Color color;
        Rect area;
        double size = 0; // a rectangle's corner radius, or a stroke's width
        std::vector<Point> points;
    };

    static ShapePtr create() { return std::make_shared<Shape>(); }
    static ShapePtr rectangle(const Rect& area, Color color);

    void fillRect(const Rect& area, Color color, double cornerRadius = 0);
    void fillEllipse(const Rect& area, Color color);
    // Starts a round-ended stroke, which is a dot until lineTo() draws it on.
    void beginStroke(Point from, double width, Color color);
    void lineTo(Point to);
    void clear();

    const std::vector<Figure>& figures() const { return _figures; }
    Leaf leaf() const override { return Leaf::Shape; }
    // Differs between any two shapes that may look different.
    std::uint64_t revision() const { return _revision; }
    Rect boundsUnder(const Matrix& matrix) const override;
    // Where a figure is drawn, whatever its colour, so that one without a colour is a hit area.
    bool shapeContains(Point local, const Matrix& toStage) const override;

private:
    void append(Figure figure);

    std::vector<Figure> _figures;
    Rect _bounds;
    std::uint64_t _revision = 0;
};

} // namespace engine
