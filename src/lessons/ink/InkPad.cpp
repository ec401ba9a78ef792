/*
 * Draws into a shape laid over a clip while a finger moves within a rectangle. A press connects to
 * the stage's moves and release, and those connections are the stroke: dropping them ends it,
 * while the ink stays until clear.
 */
#include "lessons/ink/InkPad.h"

namespace lessons {

namespace {

constexpr double penWidth = 22;
constexpr engine::Color penColor{0xFF0000, 1};

} // namespace

InkPad::InkPad(engine::Clip& clip, const engine::Rect& bounds) : _bounds(bounds) {
    _graphicsMc->setName("ink");
    _graphicsMc->setTouchable(false);
    _graphicsMc->setMask(clip.child("shade_mc").shared());
    clip.add(_graphicsMc);
}

bool InkPad::onmousedown(engine::Point point) {
    if (!inside(point)) {
        return false;
    }
    // Drops the connections of a stroke that is still going, or both would add points.
    lift();
    _graphicsMc->beginStroke(point, penWidth, penColor);
    _stroke += engine::stage().onMove(std::bind_front(&InkPad::onmousemove, this));
    _stroke += engine::stage().onRelease([this] { onmouseup(); });
    return true;
}

void InkPad::onmousemove(const engine::PointerEvent& move) {
    // A point outside is skipped without ending the stroke, so a finger that leaves and comes back
    // is joined by a straight line.
    if (inside(move.position)) {
        _graphicsMc->lineTo(move.position);
    }
}

void InkPad::clear() {
    lift();
    _graphicsMc->clear();
}

bool InkPad::inside(engine::Point point) const {
    return _bounds.x < point.x && point.x < _bounds.right() && _bounds.y < point.y &&
           point.y < _bounds.bottom();
}

} // namespace lessons
