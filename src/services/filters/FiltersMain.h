#pragma once

#include "services/filters/FiltersHandler.h"

namespace services {

struct FiltersMain {
    // Takes the arguments of FiltersHandler::FilterGlede, and does the same.
    template <typename... Values>
    static void toFilterGlede(engine::Node& target, Values... values) {
        FiltersHandler::FilterGlede(target, values...);
    }

    // Makes a saturation matrix the target's only filter: 0 is grey, and 1 changes nothing.
    static void onColor(engine::Node& target, double saturation) {
        target.setFilters({engine::ColorMatrix::saturation(saturation)});
    }

    static engine::Glow getMyFilters(std::uint32_t colour = 0x0000FF, double alpha = 0.8,
                                     double blurX = 10, double blurY = 10, double strength = 2,
                                     int quality = 3, bool inner = false, bool knockout = false) {
        return {{colour, alpha}, blurX, blurY, strength, quality, inner, knockout};
    }
};

} // namespace services
