/*
 * Makes display leaves from definitions and works out the geometry of lines. createLeaf() chooses
 * the node by the alternative that the definition holds. A line reads Property::Drawn afresh at
 * each call of drawnPoints(), which its hit test uses, so hits keep up with the animation, while
 * its bounds stay those of the full line.
 */
#include "engine/display/Leaves.h"

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"

#include <cmath>

namespace engine {

namespace {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

TextFieldPtr createText(const TextDefinition& text) {
    auto field = TextField::create(text.text, text.style);
    field->setBox(text.bounds);
    field->setEditable(text.editable);
    if (text.wrap) {
        field->setWrapWidth(text.bounds.width);
    }
    return field;
}

std::vector<Point> Line::drawnPoints() const {
    const std::vector<Point>& points = _line->points;
    double left = 0;
    for (std::size_t n = 1; n < points.size(); ++n) {
        // The drawn length is spent segment by segment below. With segments of 30 and 40 and Drawn
        // at 0.5, left is 35: the first segment is taken whole and the second stops 5/40 of the
        // way along.
        left += distance(points[n - 1], points[n]) * get(Property::Drawn);
    }
    std::vector<Point> drawn;
    for (std::size_t n = 1; n < points.size() && left > 0; ++n) {
        const Point from = points[n - 1];
        const double length = distance(from, points[n]);
        if (drawn.empty()) {
            drawn.push_back(from);
        }
        // left is above 0 here, so a segment of zero length takes the first branch and is never
        // divided by.
        drawn.push_back(left >= length ? points[n] : from + (points[n] - from) * (left / length));
        left -= length;
    }
    return drawn;
}

Rect Line::boundsUnder(const Matrix& matrix) const {
    Rect bounds;
    for (const Point point : _line->points) {
        bounds = bounds.united(Rect{point.x, point.y, 0, 0}.grown(_line->width / 2));
    }
    return matrix.apply(bounds);
}

bool Line::shapeContains(Point local, const Matrix& /*toStage*/) const {
    const std::vector<Point> drawn = drawnPoints();
    for (std::size_t n = 1; n < drawn.size(); ++n) {
        if (distanceToSegment(local, drawn[n - 1], drawn[n]) <= _line->width / 2) {
            return true;
        }
    }
    return false;
}

bool Art::shapeContains(Point local, const Matrix& toStage) const {
    return pictureCovers(*this, local, toStage);
}

NodePtr createLeaf(const DefinitionPtr& definition) {
    // The leaf's pointer aims at the alternative inside the variant but shares ownership of the
    // whole definition, which therefore lives as long as the leaf.
    if (const auto* art = std::get_if<ArtDefinition>(&definition->value)) {
        return std::make_shared<Art>(std::shared_ptr<const ArtDefinition>(definition, art));
    }
    if (const auto* line = std::get_if<LineDefinition>(&definition->value)) {
        return std::make_shared<Line>(std::shared_ptr<const LineDefinition>(definition, line));
    }
    if (const auto* box = std::get_if<BoxDefinition>(&definition->value)) {
        return Shape::rectangle(box->bounds, box->color);
    }
    // Throws std::bad_variant_access if the definition holds none of the four kinds handled here.
    return createText(std::get<TextDefinition>(definition->value));
}

} // namespace engine
