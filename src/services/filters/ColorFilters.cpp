/*
 * Puts colour effects on display nodes along three routes. The glow and the colour matrix go
 * through replaceOrAppend(), which edits the node's filter list and keeps the rest, while
 * saturation, brightness and the bevels overwrite the whole list. The flat colour uses the node's
 * colour transform instead of a filter.
 */
#include "services/filters/ColorFilters.h"

#include "services/filters/FiltersMain.h"

#include <algorithm>

namespace services {

namespace {

// Filter kinds are told apart by index(), so a second glow takes the place of the first one in the
// list instead of stacking on it. The list is edited as a copy and takes effect through
// setFilters().
void replaceOrAppend(engine::Node& target, const engine::Filter& filter) {
    engine::Filters filters = target.filters();
    const auto sameKind = std::ranges::find(filters, filter.index(), &engine::Filter::index);
    if (sameKind == filters.end()) {
        filters.push_back(filter);
    } else {
        *sameKind = filter;
    }
    target.setFilters(std::move(filters));
}

} // namespace

void ColorFilters::setColorMatrixFilter(engine::Node& target, std::uint32_t colour, double alpha) {
    const engine::Color tint{colour};
    // An alpha of 255 gives a factor of 1, and 51 gives 0.2.
    const engine::ColorTransform scaling{
        .factors = {tint.red(), tint.green(), tint.blue(), alpha / 255}};
    replaceOrAppend(target, scaling.matrix());
}

void ColorFilters::setGlowFilter(engine::Node& target, std::uint32_t colour, double alpha,
                                 double blurX, double blurY, double strength) {
    wordtest::ColorFilters::setGlowFilter(target, colour, alpha, blurX, blurY, strength);
}

void ColorFilters::setColorTransform(engine::Node& target, std::uint32_t colour) {
    target.setColorTransform(engine::ColorTransform::flat(colour));
}

void ColorFilters::resumeColorTransform(engine::Node& target) {
    // Sets the default transform, not the one the target had before setColorTransform().
    target.setColorTransform({});
}

void ColorFilters::setSaturationFilters(engine::Node& target, unsigned saturation) {
    FiltersMain::onColor(target, saturation);
}

void ColorFilters::setBrightnessFilters(engine::Node& target, int brightness) {
    target.setFilters({engine::ColorMatrix::brightness(brightness)});
}

void wordtest::ColorFilters::setGlowFilter(engine::Node& target, std::uint32_t colour, double alpha,
                                           double blurX, double blurY, double strength, bool inner,
                                           bool knockout) {
    replaceOrAppend(target,
                    engine::Glow{{colour, alpha}, blurX, blurY, strength, 1, inner, knockout});
}

// Removes a glow set earlier, so a glow wanted together with the bevel has to be set afterwards.
void wordtest::ColorFilters::setStrongBevelShadowFilters(engine::Node& target) {
    target.setFilters({engine::Bevel{}, engine::DropShadow{}});
}

void wordtest::ColorFilters::setLiteBevelShadowFilters(engine::Node& target) {
    target.setFilters({engine::Bevel{
        .distance = 4, .angle = 45, .highlight = {0xFFFFFF, 0.2}, .shadow = {0x000000, 0.2}}});
}

} // namespace services
