/*
 * Overwrites a node's whole filter list with one glow, so filters set earlier are lost and
 * repeated calls do not stack; Toy9Main reaches it through FiltersMain.
 */
#pragma once

#include "engine/display/Node.h"

namespace services {

struct FiltersHandler {
    // Makes one glow the target's only filter.
    static void FilterGlede(engine::Node& target, std::uint32_t colour = 0xFF0000,
                            double alpha = 0.5, double blurX = 25, double blurY = 25,
                            double strength = 2, int quality = 1, bool inner = false,
                            bool knockout = false) {
        target.setFilters(
            {engine::Glow{{colour, alpha}, blurX, blurY, strength, quality, inner, knockout}});
    }
};

} // namespace services
