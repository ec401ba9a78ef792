#pragma once

#include "engine/render/Compositor.h"

namespace engine {

// Rectangles, none overlapping, outside which the two lists of sprites paint the same pixels.
std::vector<Rect> damageBetween(const Sprites& before, const Sprites& after);

} // namespace engine
