#pragma once

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point origin() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    // The smallest rectangle on whole numbers that holds this one.
    Rect roundedOut() const;
    bool operator==(const Rect&) const = default;
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    bool invertible() const;
    Matrix inverted() const;

    // The map that applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

// How far a point lies from the segment between `from` and `to`.
double distanceToSegment(Point point, Point from, Point to);

} // namespace engine
