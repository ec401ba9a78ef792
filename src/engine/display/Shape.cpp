/*
 * Keeps a shape as a list of figures and tests points against them. Each addition widens the
 * shape's bounds, and each change takes a new revision. lineTo() extends the last figure, so it
 * must follow beginStroke() with no fill or clear() in between.
 */
#include "engine/display/Shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// One counter serves all shapes, so two changes never share a number, even in different shapes. A
// shape with nothing yet done to it stays at 0.
std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

Rect dot(Point centre, double width) {
    return Rect{centre.x, centre.y, 0, 0}.grown(width / 2);
}

bool figureContains(const Shape::Figure& figure, Point point) {
    const Rect& area = figure.area;
    switch (figure.kind) {
    case Shape::Figure::Kind::Stroke:
        for (std::size_t n = 0; n < figure.points.size(); ++n) {
            const Point from = figure.points[n];
            // The last point is paired with itself, so a stroke of a single point is still hit as
            // a dot.
            const Point to = n + 1 < figure.points.size() ? figure.points[n + 1] : from;
            if (distanceToSegment(point, from, to) <= figure.size / 2) {
                return true;
            }
        }
        return false;
    case Shape::Figure::Kind::Ellipse: {
        // An empty area would make the divisions below divide by zero.
        if (area.empty()) {
            return false;
        }
        const Point centre = area.centre();
        // Scales the ellipse to a unit circle. In an area 20 wide and 10 high, a point 6 right and
        // 3 down of the centre gives 0.36 + 0.36 and is inside; 8 right and 4 down gives 1.28 and
        // is outside.
        const double dx = (point.x - centre.x) / (area.width / 2);
        const double dy = (point.y - centre.y) / (area.height / 2);
        return dx * dx + dy * dy <= 1;
    }
    case Shape::Figure::Kind::Rectangle: {
        if (!area.contains(point)) {
            return false;
        }
        // A radius of 30 on a 40 by 20 rectangle is cut to 10, which leaves its short ends as half
        // circles.
        const double radius = std::min({figure.size, area.width / 2, area.height / 2});
        if (radius <= 0) {
            return true;
        }
        // Only a corner's square can lie outside its rounding.
        const Rect inner = area.grown(-radius);
        // The nearest point of the inner rectangle is the centre of the rounding. For a 20 by 20
        // square at the origin with radius 5, (1, 1) clamps to (5, 5), about 5.66 away, and
        // misses; (2, 2) is about 4.24 away and hits.
        const Point corner{std::clamp(point.x, inner.x, inner.right()),
                           std::clamp(point.y, inner.y, inner.bottom())};
        return std::hypot(point.x - corner.x, point.y - corner.y) <= radius;
    }
    }
    return false;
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
    // The area takes in half the width around each point, so the bounds hold the round ends too.
    stroke.area = stroke.area.united(dot(to, stroke.size));
    _bounds = _bounds.united(stroke.area);
    _revision = nextRevision();
}

void Shape::clear() {
    _figures.clear();
    _bounds = {};
    // Takes a new number instead of going back to 0, so an emptied shape is not mistaken for an
    // earlier state.
    _revision = nextRevision();
}

Rect Shape::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(_bounds);
}

bool Shape::shapeContains(Point local, const Matrix& /*toStage*/) const {
    return std::ranges::any_of(_figures,
                               [&](const Figure& figure) { return figureContains(figure, local); });
}

void Shape::append(Figure figure) {
    // The area must be read before the figure is moved into the list.
    _bounds = _bounds.united(figure.area);
    _figures.push_back(std::move(figure));
    _revision = nextRevision();
}

} // namespace engine
