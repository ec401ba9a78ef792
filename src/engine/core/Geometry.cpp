/*
 * Does the arithmetic for rectangles, affine maps and the distance to a segment. Each function
 * returns a new value and leaves its operands alone, and input without area or without an inverse
 * gets a defined result instead of an error.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

bool Rect::contains(Point point) const {
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them only.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common =
        between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                std::min(bottom(), other.bottom()));
    // Rectangles that lie apart give a negative size here, which is replaced by the zero
    // rectangle.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing; otherwise its position would stretch the result.
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    // Keeps rounding errors from adding a whole unit: a right edge of 10.0000000001 gives 10, not
    // 11.
    constexpr double noise = 1e-6;
    return between(std::floor(x + noise), std::floor(y + noise), std::ceil(right() - noise),
                   std::ceil(bottom() - noise));
}

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    // Maps one corner and the two sides, then moves the corner back by whatever part of a side
    // points left or up. Turned by 90 degrees, a 10 by 4 rectangle at the origin has sides (0, 10)
    // and (-4, 0), which gives x -4, y 0, width 4 and height 10.
    const Point corner = apply(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::invertible() const {
    const double determinant = a * d - b * c;
    // An infinity or NaN in any of the six fields makes the sum non-finite, so one test covers
    // them all.
    return std::isfinite(determinant + tx + ty) && std::abs(determinant) > 1e-9;
}

Matrix Matrix::inverted() const {
    if (!invertible()) {
        // Maps every point to the origin; a caller that must tell this case apart asks
        // invertible() first.
        return {0, 0, 0, 0, 0, 0};
    }
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner offset goes through the whole outer map. Translation by 10 times scaling by 2
    // takes x = 3 to 16; the other order gives 26.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    // This is the squared length, which is what the division for `t` needs.
    const double length = along.x * along.x + along.y * along.y;
    const Point offset = point - from;
    // The clamp keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
    // gives 1.3, cut to 1, and a distance of 5. A segment of no length counts as its start.
    const double t =
        length > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / length, 0.0, 1.0) : 0;
    const Point nearest = from + along * t;
    return std::hypot(point.x - nearest.x, point.y - nearest.y);
}

} // namespace engine
