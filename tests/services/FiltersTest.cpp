/*
 * Checks which entries of a node's filter list the colour helpers replace and which they leave
 * alone.
 */
#include "engine/display/Container.h"
#include "services/filters/ColorFilters.h"

#include <gtest/gtest.h>

using namespace engine;
using services::ColorFilters;

TEST(FiltersTest, AGlowOrATintReplacesOnlyTheFirstOfItsKind) {
    Container node;
    node.setFilters({Blur{}, Glow{}, Glow{}});
    ColorFilters::setGlowFilter(node, 0x00FF00, 0.5, 1, 2, 3);
    ColorFilters::setColorMatrixFilter(node, 0x3366FF);
    // The channels of 0x3366FF over 255 form the diagonal: 51, 102 and 255 give 0.2, 0.4 and 1.
    const ColorMatrix tint{{0.2, 0, 0, 0, 0, 0, 0.4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}};
    EXPECT_EQ(node.filters(), (Filters{Blur{}, Glow{{0x00FF00, 0.5}, 1, 2, 3}, Glow{}, tint}));

    // Unlike the two setters above, this replaces the whole list.
    ColorFilters::setSaturationFilters(node, 1);
    EXPECT_EQ(node.filters(), Filters{ColorMatrix{}});
}
