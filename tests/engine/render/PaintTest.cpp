/*
 * Checks rasters and the painting of sprites at the level of single pixels. One group looks at
 * what a raster says of itself: its largest opaque part, its clear start, and its pixels after a
 * move. The other paints overlapping sprites together and one at a time, and the two must agree
 * exactly, since skipping what is hidden may not change a pixel.
 */
#include "engine/render/Compositor.h"
#include "engine/render/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;

// A card opaque but for a clear hole and a translucent band, at the given colour.
RasterPtr card(int width, int height, std::uint32_t color) {
    // Pixels are premultiplied, so the half covered band holds half the colour: 0xC08040 becomes
    // 0x80604020. The mask drops the bit that a channel shifts into the one below: 0xFF0000 halved
    // is 0x7F8000, and masked 0x7F0000.
    auto raster = std::make_shared<Raster>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool hole = x >= 10 && x < 14 && y >= 10 && y < 14;
            const bool band = y == height - 3;
            raster->pixels()[static_cast<std::size_t>(y * width + x)] =
                hole   ? 0
                : band ? 0x80000000 | ((color >> 1) & 0x7F7F7F)
                       : 0xFF000000 | color;
        }
    }
    return raster;
}

Sprite placed(RasterPtr raster, Matrix matrix, double alpha = 1) {
    // Sampling between pixels reaches half a pixel beyond the edge, hence the grown box. It is
    // worked out before the raster is moved from in the next line.
    const Rect box = matrix.apply(raster->area().grown(0.5)).roundedOut();
    return {std::move(raster), matrix, Color{0, alpha}, box};
}

TEST(OpaqueCoreTest, IsALargeRectangleOfOpaquePixels) {
    // Clear pixels given by column and row, in a raster of 48 by 32 otherwise opaque.
    const auto core = [](const std::vector<std::pair<int, int>>& clear) {
        Raster raster(48, 32);
        std::ranges::fill(raster.pixels(), 0xFF336699);
        for (const auto& [x, y] : clear) {
            // Only one step short of opaque, which is enough to keep a pixel out of the core.
            raster.pixels()[static_cast<std::size_t>(y * 48 + x)] = 0xFE000000;
        }
        return raster.opaqueCore();
    };
    // The edges found here lie on multiples of eight. With clear corners, 32 by 32 (1024 pixels)
    // beats the full width of rows 8 to 24 (768). The holes in column 30 spoil columns 24 to 32,
    // and the 24 columns to their left are the widest part left.
    EXPECT_EQ(core({}), (Rect{0, 0, 48, 32}));
    EXPECT_EQ(core({{0, 0}, {47, 0}, {0, 31}, {47, 31}}), (Rect{8, 0, 32, 32})); // clear corners
    EXPECT_EQ(core({{20, 20}}), (Rect{0, 0, 48, 16}));          // a hole low in the middle
    EXPECT_EQ(core({{30, 3}, {30, 20}}), (Rect{0, 0, 24, 32})); // a column with holes
    Raster clear(48, 32);
    EXPECT_TRUE(clear.opaqueCore().empty());
    // Seven columns hold no whole block of eight, so one clear pixel among 280 leaves no core at
    // all.
    Raster narrow(7, 40);
    std::ranges::fill(narrow.pixels(), 0xFF000000);
    narrow.pixels()[0] = 0;
    EXPECT_TRUE(narrow.opaqueCore().empty());
}

TEST(RasterTest, OneAsLargeAsAScreenStartsClearAndKeepsItsPixels) {
    for (const auto& [width, height] : {std::pair{1365, 769}, {2048, 1024}, {2731, 1537}}) {
        Raster large(width, height);
        const std::span<std::uint32_t> pixels = large.pixels();
        EXPECT_TRUE(std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel == 0; }));
        for (std::size_t n = 0; n < pixels.size(); n += 997) {
            pixels[n] = static_cast<std::uint32_t>(n);
        }
        pixels.back() = 0xFF0000FF;
        const Raster moved = std::move(large);
        // The smallest raster here has 1365 * 769 = 1049685 pixels, so index 997000 exists in all
        // three, and the loop wrote its own index there.
        EXPECT_EQ(moved.pixels()[997 * 1000], 997U * 1000);
        EXPECT_EQ(moved.pixels().back(), 0xFF0000FFU);
    }
}

// Painting what lies under an opaque picture apart gives the pixels of painting every picture
// in turn.
TEST(PaintTest, WhatAnOpaquePictureHidesGivesThePixelsOfPaintingEverything) {
    constexpr int side = 240;
    // A sprite without a raster fills its box with its colour. The cards on whole pixels can hide
    // what is below them; the half faded one, the one between pixels and the scaled one try the
    // cases where hiding is harder to judge.
    const Sprites sprites{
        {nullptr, {}, Color{0x102030}, {0, 0, side, side}},
        placed(card(100, 80, 0x00FF00), Matrix::translation({5, 5})),
        placed(card(180, 160, 0xC08040), Matrix::translation({40, 30})),
        placed(card(90, 90, 0x2040FF), Matrix::translation({80, 60}), 0.5),
        placed(card(100, 80, 0xFF0000), Matrix::translation({120.5, 100.25})),
        placed(card(140, 120, 0x808080),
               Matrix::translation({80, 80}) * Matrix::scaling(0.75, 0.75)),
        {nullptr, {}, Color{0xFFFFFF, 0.25}, {60, 140, 80, 40}},
    };
    // The third area lies wholly within the opaque part of the second card, the last one around
    // the hole of the red card.
    const std::vector<Rect> areas{
        {0, 0, side, side}, {50, 40, 120, 100}, {60, 48, 20, 20},
        {36, 20, 200, 200}, {122, 102, 18, 14},
    };
    for (const Rect& area : areas) {
        Raster together(side, side);
        Raster inTurn(side, side);
        paint(sprites, area, together);
        for (const Sprite& sprite : sprites) {
            // A sprite painted alone has nothing below it to skip, so this raster is the plain
            // answer.
            paint({sprite}, area, inTurn);
        }
        ASSERT_TRUE(std::ranges::equal(together.pixels(), inTurn.pixels()))
            << "area " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
}

} // namespace
