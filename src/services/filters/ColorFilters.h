#pragma once

#include "engine/display/Node.h"

namespace services {

struct ColorFilters {
    // These two replace the target's first filter of their kind, or go after its other filters.
    // The matrix scales each channel by the colour's byte, and alpha by `alpha` of 255.
    static void setColorMatrixFilter(engine::Node& target, std::uint32_t colour,
                                     double alpha = 255);
    static void setGlowFilter(engine::Node& target, std::uint32_t colour, double alpha,
                              double blurX, double blurY, double strength);

    // Paints the target as a flat shape of one colour; and gives it its own colours back.
    static void setColorTransform(engine::Node& target, std::uint32_t colour);
    static void resumeColorTransform(engine::Node& target);

    // Each of these becomes the target's only filter.
    static void setSaturationFilters(engine::Node& target, unsigned saturation = 0);
    static void setBrightnessFilters(engine::Node& target, int brightness = 0);
};

namespace wordtest {

// The word test's filters: the shared ones, a glow that can be inner or knocked out, and bevels.
struct ColorFilters : services::ColorFilters {
    static void setGlowFilter(engine::Node& target, std::uint32_t colour, double alpha,
                              double blurX, double blurY, double strength, bool inner = false,
                              bool knockout = false);
    static void setStrongBevelShadowFilters(engine::Node& target);
    static void setLiteBevelShadowFilters(engine::Node& target);
};

} // namespace wordtest

} // namespace services
