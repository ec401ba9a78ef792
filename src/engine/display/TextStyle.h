#pragma once

#include "engine/core/Color.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 20;
    Color color;
    Align align = Align::Left;
    bool bold = false;
    Color outlineColor;
    double outline = 0;    // how far it stands out
    double leading = 1.25; // from line to line, in font sizes
};

} // namespace engine
