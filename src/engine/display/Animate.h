#pragma once

#include "engine/core/Tween.h"
#include "engine/display/Node.h"

#include <optional>

namespace engine {

struct Animation {
    double seconds = 1;
    Ease ease = Ease::QuadOut;
    double delay = 0;
    // Where each goes, from where it stands when the delay is over.
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    // The way curves through this point, which it passes half-way.
    std::optional<Point> through;
    Callback onDone;
};

// _slide = animate(panel, {.seconds = 0.8, .ease = Ease::BackOut, .y = 0, .onDone = ...});
Tween animate(Node& node, Animation animation);

} // namespace engine
