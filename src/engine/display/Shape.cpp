#include "engine/display/Shape.h"

#include <stdexcept>

namespace engine {

namespace {

std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

Rect dot(Point centre, double width) {
    return Rect{centre.x, centre.y, 0, 0}.grown(width / 2);
}

} // namespace

ShapePtr Shape::rectangle(const Rect& area, Color color) {
    auto shape = create();
    shape->fillRect(area, color);
    return shape;
}

void Shape::fillRect(const Rect& area, Color color, double cornerRadius) {
    append({Figure::Kind::Rectangle, color, area, cornerRadius});
}

void Shape::fillEllipse(const Rect& area, Color color) {
    append({Figure::Kind::Ellipse, color, area});
}

void Shape::beginStroke(Point from, double width, Color color) {
    append({Figure::Kind::Stroke, color, dot(from, width), width, {from}});
}

void Shape::lineTo(Point to) {
    if (_figures.empty() || _figures.back().kind != Figure::Kind::Stroke) {
        throw std::logic_error("lineTo() needs a stroke that has begun");
    }
    Figure& stroke = _figures.back();
    stroke.points.push_back(to);
    stroke.area = stroke.area.united(dot(to, stroke.size));
    _bounds = _bounds.united(stroke.area);
    _revision = nextRevision();
}

void Shape::clear() {
    _figures.clear();
    _bounds = {};
    _revision = nextRevision();
}

Rect Shape::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(_bounds);
}

void Shape::append(Figure figure) {
    _bounds = _bounds.united(figure.area);
    _figures.push_back(std::move(figure));
    _revision = nextRevision();
}

} // namespace engine
