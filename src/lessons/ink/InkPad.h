#pragma once

#include "engine/Engine.h"

namespace lessons {

// Red ink that follows a finger. What is written stays in the clip when the pad goes.
class InkPad {
public:
    // The ink lies on top of `clip`, masked by its `shade_mc`. `bounds` are on the stage, and a
    // point on their edge is outside.
    InkPad(engine::Clip& clip, const engine::Rect& bounds);
    InkPad(const InkPad&) = delete;
    InkPad& operator=(const InkPad&) = delete;

    // Starts a stroke that lasts until the finger is lifted. False for a point outside.
    bool onmousedown(engine::Point point);
    void lift() { _stroke = {}; }
    void clear();

private:
    void onmousemove(const engine::PointerEvent& move);
    void onmouseup() { lift(); }
    bool inside(engine::Point point) const;

    engine::Rect _bounds;
    engine::ShapePtr _graphicsMc = engine::Shape::create();
    engine::Connections _stroke;
};

} // namespace lessons
