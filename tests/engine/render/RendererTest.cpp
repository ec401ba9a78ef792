/*
 * Checks what the renderer draws, down to single pixels, and how little it draws to get there.
 * Most tests change nodes on a stage, draw through the renderer and compare either with colours
 * worked out by hand or with a second way of painting the same thing: afresh, in full, without a
 * cache or by another path. The cache's size in bytes shows whether a picture was made, kept or
 * asked for ahead. Tests that use painting threads set their number through a guard and wait for
 * them where a raster must be finished. The rest paint straight into rasters and need no stage.
 */
#include "support/EngineTest.h"

#include "engine/render/Compositor.h"
#include "engine/render/LeafPainter.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Turned.h"

#include <cairo.h>
#include <fmt/core.h>

#include <array>

namespace {

using namespace engine;

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t red = 0xFF0000;

// Begins each test with a blue square over a white ground, and offers three ways to look at the
// result. `at` and `picture` draw what has changed since the last draw, while `paintedAfresh`
// leaves the renderer's own picture and cache alone and so can judge them.
class RendererTest : public support::EngineTest {
protected:
    RendererTest() {
        stage().add(Shape::rectangle(stage().area(), {white}));
        stage().add(_square);
    }

    Renderer& renderer() { return _runtime->renderer(); }
    // Draws first, so a test may change a node and ask for a pixel at once. The top byte is
    // dropped, which lets the result be compared with plain colours.
    std::uint32_t at(int x, int y) {
        renderer().draw();
        return renderer().pixels()[y * renderer().width() + x] & 0xFFFFFF;
    }
    std::vector<std::uint32_t> picture() {
        // Returns a copy, since the next draw writes into the same pixels.
        renderer().draw();
        const std::uint32_t* first = renderer().pixels();
        return {first, first + std::ptrdiff_t{renderer().width()} * renderer().height()};
    }
    // The stage painted whole with nothing drawn before, not even in the renderer's cache.
    std::vector<std::uint32_t> paintedAfresh() {
        RasterCache cache;
        const Matrix& view = renderer().view();
        Raster screen(renderer().width(), renderer().height());
        // Flattening looks up or asks for the rasters it needs in the empty cache, so that none
        // comes from the renderer.
        Sprites sprites = Compositor(cache, view, view.a).flatten(stage(), view, screen.area());
        // Rasters may still be in the making on the painting threads, so they are waited for
        // before `paint` reads them.
        finishPainting();
        // Black goes below everything, so that a pixel no node covers is opaque here too.
        sprites.insert(sprites.begin(), {nullptr, {}, Color{0x000000}, screen.area()});
        paint(sprites, screen.area(), screen);
        return {screen.pixels().begin(), screen.pixels().end()};
    }

    // A picture file of each run's own, so that no run finds another's pictures in the cache.
    static std::string fileOf(const char* name, int run) {
        // The name "dot" in run 4 gives "dot4.svg".
        return fmt::format("{}{}.svg", name, run);
    }
    // A picture of `file`, `size` units square, at `x`.
    static std::string artOf(const std::string& file, int size, int x = 0) {
        // The file "dot4.svg" with size 80 at 100 gets the bounds [100,0,80,80].
        return fmt::format(R"({{"type":"art","file":"{}","bounds":[{},0,{},{}]}})", file, x, size,
                           size);
    }
    // The painting threads as they were before a test, however it ends.
    class PaintingThreadsKept {
    public:
        PaintingThreadsKept() : _threads(paintingThreads()) {}
        // The other constructor runs first and notes the old number before it is changed here.
        explicit PaintingThreadsKept(int threads) : PaintingThreadsKept() {
            setPaintingThreads(threads);
        }
        // A copy would set the number back a second time, at the end of its own life.
        PaintingThreadsKept(const PaintingThreadsKept&) = delete;
        PaintingThreadsKept& operator=(const PaintingThreadsKept&) = delete;
        ~PaintingThreadsKept() { setPaintingThreads(_threads); }

    private:
        int _threads;
    };
    // A green dot that fills its picture.
    void writeDot(const std::string& file) const {
        write(file, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">
                       <circle cx="4" cy="4" r="4" fill="green"/></svg>)");
    }
    // A dot of a run's own, by the name of its file.
    std::string dotOf(const char* name, int run) const {
        std::string file = fileOf(name, run);
        writeDot(file);
        return file;
    }

    ShapePtr _square = Shape::rectangle({100, 100, 100, 100}, {blue});
};

TEST_F(RendererTest, FiltersDraw) {
    const Glow glow{{red}, 10, 10, 10};
    Glow inner = glow;
    inner.inner = true;
    Glow knockout = glow;
    knockout.knockout = true;
    struct Case {
        Filter filter;
        std::uint32_t outside, edge, middle;
    };
    // The square covers 100 to 200, so 201 lies just outside, 199 is its last column and 150 its
    // middle. The glow reddens the outside, the inner glow the edge, and knocking out takes the
    // square itself away, so the white ground shows. Without saturation blue is the grey 0x151515
    // all over. The shadow falls 20 to the right, and the bevel darkens the right edge from
    // inside.
    const std::vector<Case> cases{
        {glow, red, blue, blue},
        {inner, white, red, blue},
        {knockout, red, white, white},
        {ColorMatrix::saturation(0), white, 0x151515, 0x151515},
        {DropShadow{.distance = 20, .angle = 0}, 0x000000, blue, blue},
        {Bevel{.angle = 0, .strength = 9}, white, 0x000000, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        _square->setFilters({c.filter});
        EXPECT_EQ(at(201, 150), c.outside);
        EXPECT_EQ(at(199, 150), c.edge);
        EXPECT_EQ(at(150, 150), c.middle);
    }
    _square->setFilters({Blur{20, 20}});
    // At the edge the blur leaves half the square's cover. Red is 255 in white and 0 in blue, so
    // half of each is about 128.
    EXPECT_NEAR(at(200, 150) >> 16, 128, 20);
    _square->setFilters({});
    // A flat transform replaces the colour altogether, so the blue square shows exactly 0x123456.
    _square->setColorTransform(ColorTransform::flat(0x123456));
    EXPECT_EQ(at(150, 150), 0x123456U);
}

TEST_F(RendererTest, AMaskOfAnyShapeLimitsAndIsNotDrawn) {
    const auto mask = Shape::create();
    // The ellipse runs from 100 to 300 across and from 100 to 200 down. At (150, 150) mask and
    // square meet; (103, 103) is in the square's corner but outside the ellipse; (250, 150) is in
    // the ellipse but beyond the square, and would be red if the mask were drawn.
    mask->fillEllipse({100, 100, 200, 100}, {red});
    stage().add(mask);
    _square->setMask(mask);
    EXPECT_EQ(at(150, 150), blue);
    EXPECT_EQ(at(103, 103), white);
    EXPECT_EQ(at(250, 150), white);
}

TEST_F(RendererTest, ATurnedPictureIsSmoothAndInPlace) {
    // Turned by 45 degrees, its corners lie 50 * 1.414 = 70.7 from the centre, so the upper tip is
    // at 229.3. Pixel 232 is inside, 228 outside, and 229 partly covered. (258, 258) is 42 + 42 =
    // 84 away along the axes and so outside, though the square before turning would cover it.
    const ShapePtr diamond = Shape::rectangle({-50, -50, 100, 100}, {blue});
    diamond->setPosition({300, 300});
    diamond->setRotation(45);
    stage().add(diamond);
    EXPECT_EQ(at(300, 300), blue);
    EXPECT_EQ(at(300, 232), blue);
    EXPECT_EQ(at(368, 300), blue);
    EXPECT_EQ(at(258, 258), white);
    EXPECT_EQ(at(300, 228), white);
    const std::uint32_t edge = at(300, 229);
    EXPECT_TRUE(edge != white && edge != blue) << std::hex << edge;
    // White and blue both have full blue, so any mix of the two has it as well. Less would mean
    // that the black of clear pixels had been blended in.
    EXPECT_EQ(edge & 0xFF, 0xFFU);

    diamond->setAlpha(0.5);
    // Half blue over white leaves half of the white's red.
    EXPECT_NEAR(static_cast<int>(at(300, 300) >> 16), 128, 2);
    EXPECT_EQ(at(300, 300) & 0xFF, 0xFFU);
}

TEST_F(RendererTest, ATurnedPictureThatComesBackIsCopiedWithThePixelsOfTurningIt) {
    // Ink of every kind amid clear margins, which the copy leaves out.
    auto pixels = std::make_shared<Raster>(60, 40);
    // The ink is 25 by 18 pixels in a raster of 60 by 40. Every third pixel along a row is half
    // covered and premultiplied: alpha 0x80 with red 0x40.
    for (int y = 12; y < 30; ++y) {
        for (int x = 20; x < 45; ++x) {
            pixels->pixels()[y * 60 + x] = (x + y) % 3 != 0 ? 0xFF00FF00 : 0x80400000;
        }
    }
    const BitmapPtr bitmap = Bitmap::create({pixels, 60, 40, 1});
    stage().add(bitmap);
    // Off the grid on which turned pictures are placed, and faded in one step.
    const auto place = [&](int step) {
        bitmap->setPosition({150.3 + step * 0.13, 120.7 - step * 0.29});
        bitmap->setRotation(20 + step * 7);
        bitmap->setAlpha(step == 1 ? 0.6 : 1);
    };
    std::vector<std::vector<std::uint32_t>> turned;
    // In this first pass each step is new to the renderer, so these are the pixels of turning.
    for (int step = 0; step < 3; ++step) {
        place(step);
        turned.push_back(picture());
    }
    // Taken after the first pass, so that any growth from here on comes from the steps that
    // return.
    const std::size_t cached = renderer().cachedBytes();
    for (int round = 0; round < 2; ++round) {
        for (int step = 0; step < 3; ++step) {
            place(step);
            EXPECT_TRUE(picture() == turned[step]) << "step " << step << " of round " << round;
        }
    }
    // Without this the test would also pass if no copy were ever kept and each step were simply
    // turned again.
    EXPECT_GT(renderer().cachedBytes(), cached);
}

TEST_F(RendererTest, AScaledPictureThatComesBackIsCopiedWithThePixelsOfScalingIt) {
    // Soft ink of every kind amid clear margins, which the copy leaves out.
    auto pixels = std::make_shared<Raster>(70, 50);
    for (int y = 8; y < 44; ++y) {
        for (int x = 5; x < 61; ++x) {
            // One pixel in four is translucent with `level` as its alpha and half of that as its
            // blue, so its colour never exceeds its alpha, as premultiplied pixels require. The
            // others are opaque with `level` as their green.
            const auto level = static_cast<std::uint32_t>((x * 37 + y * 11) % 256);
            pixels->pixels()[y * 70 + x] =
                (x + y) % 4 != 0 ? 0xFF000000 | level << 8 | 0x30 : level << 24 | (level >> 1);
        }
    }
    const BitmapPtr bitmap = Bitmap::create({pixels, 70, 50, 1});
    stage().add(bitmap);
    // Shrunk a little, squashed, stretched and mirrored, off whole pixels, faded, and across the
    // stage's edges.
    struct Place {
        Point at;
        double scaleX;
        double scaleY;
        double alpha;
    };
    // The negative scale mirrors, and the first place on the lower row of faded ones hangs over
    // the left edge. A scale of 1.000003 is so close to 1 that it tempts to a plain copy, but must
    // still give the same pixels each time it returns.
    const std::vector<Place> places{
        {{150.3, 120.7}, 0.94, 0.94, 1},    {{151.1, 119.45}, 0.97, 0.99, 1},
        {{200.6, 300.2}, 1.7, 0.6, 0.6},    {{400.25, 90.8}, -1.3, 1.3, 1},
        {{-30.4, 500.1}, 0.5, 0.5, 0.3},    {{990.7, 740.3}, 2.2, 2.2, 1},
        {{300.5, 200.5}, 1.000003, 1.2, 1},
    };
    const auto place = [&](const Place& p) {
        bitmap->setPosition(p.at);
        bitmap->setScaleX(p.scaleX);
        bitmap->setScaleY(p.scaleY);
        bitmap->setAlpha(p.alpha);
    };
    std::vector<std::vector<std::uint32_t>> scaled;
    // The first pass meets each place for the first time, and the rounds below bring the same
    // places back in the same order.
    for (const Place& p : places) {
        place(p);
        scaled.push_back(picture());
    }
    const std::size_t cached = renderer().cachedBytes();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t step = 0; step < places.size(); ++step) {
            place(places[step]);
            EXPECT_TRUE(picture() == scaled[step]) << "step " << step << " of round " << round;
        }
    }
    EXPECT_GT(renderer().cachedBytes(), cached);

    // One that stays where it is is not copied.
    place(places[0]);
    picture();
    const std::size_t still = renderer().cachedBytes();
    for (int frame = 0; frame < 3; ++frame) {
        // Only the first of these frames changes the width. The others set the same value again,
        // and a picture that merely stays does not count as one that comes back, so the cache must
        // not grow.
        bitmap->setScaleX(0.81);
        picture();
    }
    EXPECT_EQ(renderer().cachedBytes(), still);
}

TEST(TurnedTest, EveryPathGivesThePixelsOfThePlainest) {
    // Premultiplied pixels of every kind, opaque, half covered and clear, beside a flat opaque
    // block, clear margins, a clear row and a narrow stem, which the faster paths skip or copy.
    Raster source(41, 29);
    // A fixed start makes the same picture in every run. The arithmetic is unsigned and simply
    // wraps around.
    std::uint32_t seed = 7;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            seed = seed * 1664525 + 1013904223;
            // About a third of the pixels are clear, the others have an alpha of at least 15. The
            // channels are then scaled by it, so that none exceeds its alpha.
            const std::uint32_t alpha = (seed >> 24) % 3 == 0 ? 0 : (seed >> 24) | 0x0F;
            const auto channel = [&](int shift) { return ((seed >> shift) & 0xFF) * alpha / 255; };
            std::uint32_t& pixel =
                source.pixels()[static_cast<std::size_t>(y * source.width() + x)];
            pixel = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
            // An even opaque block of 18 by 14 pixels, in which a path can copy one colour along
            // the row.
            if (x >= 12 && x < 30 && y >= 6 && y < 20) {
                pixel = 0xFF2080C0;
            }
            // Comes last, so that it also cuts the block in two at row 14. Below row 22 only the
            // stem in columns 18 to 22 stays.
            if (x < 3 || x > 35 || y < 2 || y == 14 || (y > 22 && (x < 18 || x > 22))) {
                pixel = 0;
            }
        }
    }
    const Matrix onTarget = Matrix::translation({30.3, 28.7});
    // Small and large turns, a quarter turn, one of almost half a circle with strong squashing, a
    // mirrored one, a slanted one, one that hangs over the left edge, and one that is not turned
    // but only moved by a fraction of a pixel.
    const std::vector<Matrix> matrices{
        onTarget * Matrix::rotation(0.5),
        onTarget * Matrix::rotation(18) * Matrix::scaling(1.14, 1.14),
        onTarget * Matrix::rotation(38) * Matrix::scaling(1.3, 1.3),
        onTarget * Matrix::rotation(90),
        onTarget * Matrix::rotation(-179) * Matrix::scaling(2.7, 0.4),
        onTarget * Matrix::rotation(12) * Matrix::scaling(-1, 1),
        onTarget * Matrix{1, 0.3, -0.2, 1, 0, 0},
        Matrix::translation({-20.6, 40.2}) * Matrix::rotation(-8) * Matrix::scaling(1.7, 1.7),
        Matrix::translation({0.001, 0.25}) * Matrix{1, 0, 0, 1, 0, 0},
    };
    constexpr int side = 64;
    // Whole, part, a column and single rows, as a turned picture is painted into a raster of its
    // own.
    const std::vector<Rect> areas{
        {0, 0, side, side}, {5, 3, 37, 50}, {20, 0, 7, side}, {0, 30, side, 1}, {3, 41, 50, 1}};
    bool painted = false;
    for (const Matrix& matrix : matrices) {
        for (const double alpha : {1.0, 0.6, 0.004}) {
            for (const Rect& area : areas) {
                std::vector<std::uint32_t> plain(side * side);
                // The ground differs from pixel to pixel, so that blending with the wrong
                // neighbour or painting beside the area shows up.
                for (std::size_t n = 0; n < plain.size(); ++n) {
                    plain[n] = 0xFF000000 | static_cast<std::uint32_t>(n * 2654435761U >> 8);
                }
                const std::vector<std::uint32_t> ground = plain;
                paintTurned(source, matrix, alpha, area, plain.data(), side, side, side,
                            TurnedPath::Plain);
                // Some areas may miss the picture and leave the ground as it was, where all paths
                // agree for nothing. At least one combination has to paint something.
                painted = painted || plain != ground;
                for (const TurnedPath path : turnedPaths()) {
                    // Each path begins from the same ground, since painting blends with what is
                    // there.
                    std::vector<std::uint32_t> pixels = ground;
                    paintTurned(source, matrix, alpha, area, pixels.data(), side, side, side, path);
                    EXPECT_TRUE(pixels == plain) << "path " << static_cast<int>(path) << ", matrix "
                                                 << &matrix - &matrices[0] << ", alpha " << alpha
                                                 << ", area " << &area - &areas[0];
                }
            }
        }
    }
    EXPECT_TRUE(painted);
}

// Works out for each target pixel which source pixel must appear there and compares without any
// tolerance, because an opaque picture on whole pixels needs neither blending nor sampling.
TEST(CanvasTest, AnOpaquePictureOnWholePixelsLeavesItsOwnPixels) {
    Raster source(13, 9);
    for (std::size_t n = 0; n < source.pixels().size(); ++n) {
        source.pixels()[n] = 0xFF000000 | static_cast<std::uint32_t>(n * 2654435761U >> 8);
    }
    constexpr int side = 20;
    // Placed inside, across each edge of the target, and with the canvas moved.
    const std::vector<std::tuple<Point, Rect, Point>> cases{
        {{3, 4}, {0, 0, side, side}, {0, 0}},  {{-5, 15}, {0, 0, side, side}, {0, 0}},
        {{12, -3}, {2, 1, 15, 6}, {0, 0}},     {{3, 4}, {5, 6, 4, 2}, {-2, 3}},
        {{30, 4}, {0, 0, side, side}, {0, 0}}, {{7, 7}, {9, 0, 30, 30}, {1, 1}},
    };
    for (const auto& [shift, area, moved] : cases) {
        Raster target(side, side);
        std::ranges::fill(target.pixels(), 0xFF102030);
        {
            // The canvas lives in a scope of its own and is gone before the target's pixels are
            // read.
            Canvas canvas(target);
            canvas.transform(Matrix::translation(moved));
            canvas.paint(source, Matrix::translation(shift), 1, area);
        }
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Undoes the canvas's move, then the picture's. In the fourth case target pixel
                // (4, 10) is (6, 7) on the canvas and column 3, row 3 of the source, so entry 3 *
                // 13 + 3 = 42. The area is in canvas units and is tested at the pixel's centre,
                // here (6.5, 7.5).
                const Point local{x - moved.x, y - moved.y};
                const int column = static_cast<int>(local.x - shift.x);
                const int row = static_cast<int>(local.y - shift.y);
                const bool inside = area.contains(local + Point{0.5, 0.5}) && column >= 0 &&
                                    row >= 0 && column < source.width() && row < source.height();
                const std::uint32_t expected =
                    inside
                        ? source.pixels()[static_cast<std::size_t>(row * source.width() + column)]
                        : 0xFF102030;
                // Stops at the first wrong pixel, which is enough to tell the case and the place.
                ASSERT_EQ(target.pixels()[static_cast<std::size_t>(y * side + x)], expected)
                    << "case " << &shift - &std::get<0>(cases[0]) << " at " << x << "," << y;
            }
        }
    }
}

TEST(CanvasTest, APackedPictureIsPaintedAsItsPixels) {
    // Flat art turned: an opaque block and a translucent one, with soft edges, in clear margins.
    Raster flat(30, 20);
    // Both blocks are 13 wide and 14 high, the left one opaque and the right one half covered.
    // They stay flat inside when turned, which is what makes packing pay.
    for (int y = 3; y < 17; ++y) {
        for (int x = 2; x < 28; ++x) {
            flat.pixels()[static_cast<std::size_t>(y * flat.width() + x)] =
                x < 15 ? 0xFFC04010 : 0x80203040;
        }
    }
    Raster turned(40, 36);
    // Read from the right: the centre of the 30 by 20 picture goes to the origin, is turned there
    // by 25 degrees and is then put at the centre of the 40 by 36 raster.
    paintTurned(flat,
                Matrix::translation({20, 18}) * Matrix::rotation(25) *
                    Matrix::translation({-15, -10}),
                1, turned.area(), turned.pixels().data(), 40, 36, 40);
    const Raster& plain = turned;
    // The function is called with a row to fill, here with the row of the plain raster, so both
    // hold the same picture and differ only in how it is kept.
    const Raster packed = Raster::paintedInRuns(40, 36, [&](std::uint32_t* row, int y) {
        std::copy_n(plain.pixels().begin() + y * 40, 40, row);
    });
    ASSERT_TRUE(packed.isPacked());
    EXPECT_LT(packed.bytes(), plain.bytes() / 2);
    EXPECT_EQ(packed.ink(), plain.ink());
    // Its flat parts are kept as runs of equal pixels, its soft edges pixel by pixel.
    std::array<int, 2> kinds{};
    for (int y = 0; y < packed.height(); ++y) {
        for (const Raster::Run& run : packed.runs(y)) {
            // A run is either flat or mixed, so `mixed` serves as the index 0 or 1.
            ++kinds.at(run.mixed);
        }
    }
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);

    constexpr int side = 48;
    // On whole pixels inside and across the edges, with the canvas moved, faded as the compositing
    // library fades and as turning fades, and between pixels.
    const std::vector<std::tuple<Matrix, double, Rect, Point, bool>> cases{
        {Matrix::translation({4, 5}), 1, {0, 0, side, side}, {0, 0}, false},
        {Matrix::translation({-9, 20}), 1, {0, 0, side, side}, {0, 0}, false},
        {Matrix::translation({30, -6}), 1, {3, 2, 40, 20}, {0, 0}, false},
        {Matrix::translation({4, 5}), 1, {6, 7, 9, 30}, {-3, 2}, false},
        {Matrix::translation({4, 5}), 0.6, {0, 0, side, side}, {0, 0}, false},
        {Matrix::translation({-9, 20}), 0.137, {3, 2, 40, 20}, {-3, 2}, false},
        {Matrix::translation({4, 5}), 0.998, {0, 0, side, side}, {0, 0}, false},
        {Matrix::translation({4, 5}), 0.002, {0, 0, side, side}, {0, 0}, false},
        {Matrix::translation({4, 5}), 0.6, {0, 0, side, side}, {0, 0}, true},
        {Matrix::translation({30, -6}), 0.137, {3, 2, 40, 20}, {-3, 2}, true},
        {Matrix::translation({4, 5}), 0.998, {0, 0, side, side}, {0, 0}, true},
        {Matrix::translation({4.5, 5.25}), 1, {0, 0, side, side}, {0, 0}, false},
    };
    for (const auto& each : cases) {
        const auto& [matrix, alpha, area, moved, turned] = each;
        std::vector<Raster> results;
        for (const Raster* source : {&plain, &packed}) {
            // The reference holds only until the next raster is added, which may move the first
            // one. The canvas that uses it ends with the same round of the loop.
            Raster& target = results.emplace_back(side, side);
            // Both targets get the same ground, itself uneven in colour and cover, since what a
            // translucent pixel leaves depends on what lies below.
            for (std::size_t n = 0; n < target.pixels().size(); ++n) {
                const auto level = static_cast<std::uint32_t>(n * 2654435761U >> 24);
                target.pixels()[n] = level << 24 | (level * 0x010101 & 0xFF7F3F);
            }
            Canvas canvas(target);
            canvas.transform(Matrix::translation(moved));
            canvas.paint(*source, matrix, alpha, area, turned);
        }
        EXPECT_TRUE(std::ranges::equal(results[0].pixels(), results[1].pixels()))
            << "case " << &each - cases.data();
    }

    // Noise has no flat parts worth keeping as runs, so the raster stays unpacked and its pixels
    // can be read directly. Entry 37 is row 2, column 5.
    const Raster noisy = Raster::paintedInRuns(16, 16, [](std::uint32_t* row, int y) {
        for (int x = 0; x < 16; ++x) {
            row[x] = 0xFF000000 | static_cast<std::uint32_t>((y * 16 + x) * 2654435761U);
        }
    });
    EXPECT_FALSE(noisy.isPacked());
    EXPECT_EQ(noisy.pixels()[37], 0xFF000000 | static_cast<std::uint32_t>(37 * 2654435761U));
}

TEST(CanvasTest, AnUprightPictureOnWholePixelsIsLaidOverAsTheCompositingLibraryLaysIt) {
    // Clear, opaque and translucent pixels, some rows clear and the ink of others ragged.
    Raster source(23, 17);
    for (int y = 0; y < source.height(); ++y) {
        // Rows begin at `y % 5` and end up to two pixels early, so the ink's edge is ragged. Rows
        // 3 and 10 get none at all.
        for (int x = y % 5; x < source.width() - y % 3 && y % 7 != 3; ++x) {
            const auto noise = static_cast<std::uint32_t>((y * 23 + x) * 2654435761U >> 8);
            // The test for clear comes first, so column 12, which both conditions match, is clear
            // and column 9 is opaque. Other columns take their alpha from the noise.
            const std::uint32_t alpha = x % 4 == 0 ? 0 : x % 3 == 0 ? 0xFF : noise >> 16 & 0xFF;
            // Scaled by the alpha, because cairo's ARGB32 format holds premultiplied colours.
            const auto channel = [&](int shift) { return (noise >> shift & 0xFF) * alpha / 255; };
            source.pixels()[static_cast<std::size_t>(y * source.width() + x)] =
                alpha << 24 | channel(0) << 16 | channel(5) << 8 | channel(11);
        }
    }
    const auto ground = [](Raster& target) {
        for (std::size_t n = 0; n < target.pixels().size(); ++n) {
            const auto level = static_cast<std::uint32_t>(n * 2654435761U >> 24);
            target.pixels()[n] = level << 24 | (level * 0x010101 & 0xFF7F3F);
        }
    };
    constexpr int side = 40;
    // Inside, across each edge, part of it, with the canvas moved, faded and turned in advance.
    const std::vector<std::tuple<Point, double, Rect, Point, bool>> cases{
        {{4, 5}, 1, {0, 0, side, side}, {0, 0}, false},
        {{-9, 30}, 1, {0, 0, side, side}, {0, 0}, false},
        {{30, -6}, 1, {3, 2, 30, 20}, {0, 0}, false},
        {{4, 5}, 1, {6, 7, 9, 30}, {-3, 2}, false},
        {{4, 5}, 0.6, {0, 0, side, side}, {0, 0}, false},
        {{-9, 20}, 0.137, {3, 2, 30, 20}, {-3, 2}, false},
        {{4, 5}, 0.998, {0, 0, side, side}, {0, 0}, false},
        {{4, 5}, 0.002, {0, 0, side, side}, {0, 0}, false},
        {{4, 5}, 1, {0, 0, side, side}, {0, 0}, true},
    };
    for (const auto& each : cases) {
        const auto& [shift, alpha, area, moved, turned] = each;
        Raster ours(side, side);
        ground(ours);
        {
            Canvas canvas(ours);
            canvas.transform(Matrix::translation(moved));
            canvas.paint(source, Matrix::translation(shift), alpha, area, turned);
        }
        // The same ground as under `ours`, so that any difference comes from the painting.
        Raster theirs(side, side);
        ground(theirs);
        const auto surfaceOf = [](Raster& raster) {
            // The surface uses the raster's own memory without copying it. Cairo therefore draws
            // straight into `theirs`, and the raster must outlive the surface. A row of 32 bit
            // pixels takes four bytes for each.
            return cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(raster.pixels().data()), CAIRO_FORMAT_ARGB32,
                raster.width(), raster.height(), raster.width() * 4);
        };
        cairo_surface_t* target = surfaceOf(theirs);
        cairo_surface_t* picture = surfaceOf(source);
        cairo_t* cairo = cairo_create(target);
        // The move comes before the rectangle, so that the area moves along with the canvas, as it
        // does in ours.
        cairo_translate(cairo, moved.x, moved.y);
        cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
        cairo_clip(cairo);
        cairo_set_source_surface(cairo, picture, shift.x, shift.y);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cairo, alpha);
        // The context and the surfaces are let go before the comparison, so that cairo is done
        // with the memory when it is read.
        cairo_destroy(cairo);
        cairo_surface_destroy(picture);
        cairo_surface_destroy(target);
        EXPECT_TRUE(std::ranges::equal(ours.pixels(), theirs.pixels()))
            << "case " << &each - cases.data();
    }
}

TEST_F(RendererTest, WhatLiesUnderAPictureShowsThroughItsHolesAndItsFading) {
    auto pixels = std::make_shared<Raster>(50, 50);
    std::ranges::fill(pixels->pixels(), 0xFF00FF00);
    // The one clear pixel, at column 10 and row 10, falls on (110, 110) of the stage, where the
    // blue square lies below. A renderer that took the whole picture for opaque would skip the
    // square there.
    pixels->pixels()[10 * 50 + 10] = 0;
    const BitmapPtr picture = Bitmap::create({pixels, 50, 50, 1});
    picture->setPosition({100, 100});
    stage().add(picture);
    EXPECT_EQ(at(120, 120), 0x00FF00U);
    EXPECT_EQ(at(110, 110), blue);
    picture->setAlpha(0.5);
    // Green has no blue of its own, so the blue seen here is the half that comes through from the
    // square.
    EXPECT_NEAR(static_cast<int>(at(120, 120) & 0xFF), 128, 2);
}

TEST_F(RendererTest, AGroupFadesAsAWhole) {
    const auto group = Container::create();
    group->add(_square);
    group->add(Shape::rectangle({100, 100, 50, 100}, {blue}));
    group->setAlpha(0.5);
    stage().add(group);
    // At 120 both blue shapes lie on top of each other, at 180 only the square. Faded one by one
    // they would let a quarter of the white through at 120 and half at 180; faded together they
    // let half through at both.
    EXPECT_EQ(at(120, 150), at(180, 150));
}

TEST_F(RendererTest, ASnapshotHasTheWindowsResolution) {
    // More pixels than the stage has units. A snapshot taken at the stage's own size would have to
    // be enlarged, and the soft edges of the text would differ.
    renderer().resize(2728, 1536);
    stage().add(TextField::create("蜜 mì", {.size = 90}));
    const auto live = picture();
    const Image image = snapshot(stage(), stage().area());
    // From here on only the snapshot is on the stage, so the second picture cannot owe anything to
    // the live text.
    stage().removeAll();
    stage().add(Bitmap::create(image));
    EXPECT_TRUE(picture() == live);
}

TEST_F(RendererTest, DrawingTheDamageGivesTheSamePixelsAsDrawingEverything) {
    renderer().resize(700, 400);
    write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">
                        <circle cx="4" cy="4" r="4" fill="green"/></svg>)");
    // Opaque but for its corners and a hole, so that it hides what lies under most of it.
    write("card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 150">
                         <path fill="#C84" fill-rule="evenodd"
                               d="M20 0H180A20 20 0 0 1 200 20V130A20 20 0 0 1 180 150H20A20 20
                                  0 0 1 0 130V20A20 20 0 0 1 20 0ZM90 60h20v20h-20Z"/></svg>)");
    // The parts go into one list with the square, so that a change can hit any of them. The last
    // clip repeats the masked clip between other parts, which gives many layers that overlap.
    std::vector<NodePtr> nodes =
        scene(
            {
                R"({"type":"art","file":"dot.svg","bounds":[-40,-40,80,80]})",
                R"({"type":"text","text":"花","size":60,"color":"#800","bounds":[0,0,60,60]})",
                R"({"type":"line","points":[[0,0],[90,20],[20,90]],"width":14,"color":"#00FF0080"})",
                R"({"type":"clip","frames":20,"tracks":[{"def":0},{"def":1,"first":5},
            {"def":2,"mask":3,"drawn":[[1,0,"hold"],[20,1,"linear"]]},{"def":0,"x":20}]})",
                R"({"type":"art","file":"card.svg","bounds":[0,0,200,150]})",
                R"({"type":"clip","frames":1,"tracks":[{"def":4},{"def":1,"x":70,"y":50}]})",
                R"({"type":"clip","frames":1,"tracks":[{"def":3},{"def":0},{"def":3},{"def":1},{"def":3},
            {"def":5},{"def":4,"x":300,"y":200}]})",
            })
            ->children();
    nodes.push_back(_square);

    const auto upTo = [](double limit) { return engine::random() * limit; };
    // Turning and scaling go back to none half of the time, so that pictures on the plain paths
    // keep turning up among the turned ones. The scale runs from -1 to 3 and so mirrors at times.
    const std::vector<std::function<void(Node&)>> changes{
        [&](Node& node) {
            node.setPosition({upTo(300) - 50, upTo(300)});
        },
        [&](Node& node) { node.setRotation(upTo(1) < 0.5 ? 0 : upTo(360)); },
        [&](Node& node) { node.setScale(upTo(1) < 0.5 ? 1 : upTo(4) - 1); },
        [&](Node& node) { node.setAlpha(upTo(2)); },
        [&](Node& node) { node.setVisible(upTo(1) < 0.8); },
        [&](Node& node) { node.setFilters(upTo(1) < 0.5 ? Filters{Glow{}} : Filters{}); },
        [](Node& node) { node.raise(); },
    };
    const auto any = [&](const auto& list) -> const auto& {
        // `upTo` scales a random number by the list's length, and dropping the fraction gives an
        // index into it.
        return list[static_cast<std::size_t>(upTo(static_cast<double>(list.size())))];
    };
    for (int round = 0; round < 300; ++round) {
        any(changes)(*any(nodes));
        tick();
        // The order matters: this draw paints only what the change has damaged. Then the same
        // state is painted with an empty cache, and at last drawn whole through the renderer's own
        // cache. If the first comparison fails, the damage or a kept picture is wrong; if only the
        // second does, it is the full draw.
        const auto patched = picture();
        ASSERT_TRUE(paintedAfresh() == patched) << "in round " << round;
        renderer().invalidate();
        ASSERT_TRUE(picture() == patched) << "in round " << round;
    }
}

// A faded group is painted again only where its inside changed since the last frame. Translucent
// parts that cross one another leave areas to paint again that overlap, each of which must be
// painted from clear. Each group fades in after the last has gone, on the rasters that it let go.
TEST_F(RendererTest, AFadedGroupPaintedAgainWhereItsInsideChangedHasThePixelsOfPaintingItWhole) {
    renderer().resize(700, 400);
    writeDot("dot.svg");
    struct Case {
        const char* name;
        bool insideMoves;
        bool fades;
    };
    for (const Case& each :
         {Case{"moving inside, fading", true, true}, Case{"moving inside", true, false},
          Case{"still inside, fading", false, true}}) {
        // A frame with nothing but the white ground comes between two cases, so that the last
        // group is really gone and has let go of its rasters before the next one needs some.
        stage().removeAll();
        stage().add(Shape::rectangle(stage().area(), {white}));
        renderer().draw();
        const auto group = Container::create();
        group->add(Shape::rectangle({0, 0, 560, 360}, {0x336699, 0.5}));
        const NodePtr dot = scene({R"({"type":"art","file":"dot.svg","bounds":[-40,-40,80,80]})",
                                   R"({"type":"clip","frames":1,"tracks":[{"def":0}]})"});
        group->add(dot);
        const ShapePtr across = Shape::rectangle({0, 0, 90, 60}, {red, 0.6});
        const ShapePtr down = Shape::rectangle({0, 0, 60, 90}, {0x00AA00, 0.7});
        group->add(across);
        group->add(down);
        group->add(TextField::create("花", {.size = 60}));
        group->setAlpha(0.3);
        stage().add(group);
        for (int step = 0; step < 12; ++step) {
            if (each.fades) {
                // Goes from 0.3 to 0.3 + 11 * 0.05 = 0.85 and so never reaches 1, where the group
                // would need no fading as a whole.
                group->setAlpha(0.3 + step * 0.05);
            }
            if (each.insideMoves) {
                // The two bars pass through each other. At step 4 one covers 192 to 282 across and
                // 140 to 200 down, the other 216 to 276 and 132 to 222, so their damaged areas
                // overlap as well.
                across->setPosition({100.0 + step * 23, 120.0 + step * 5});
                down->setPosition({260.0 - step * 11, 80.0 + step * 13});
                dot->setPosition({300.0 + step * 7, 200});
                dot->setRotation(step * 17);
            }
            tick();
            // Compared at each step, as a mistake in one frame could be painted over in the next.
            ASSERT_TRUE(picture() == paintedAfresh()) << each.name << ", step " << step;
        }
    }
}

// Pictures drawn beside the drawing thread look, and fail, as those drawn on it one by one.
TEST_F(RendererTest, PicturesThatCannotBeDrawnAreReportedInTheOrderAskedForOnAnyThreads) {
    const PaintingThreadsKept kept;
    std::vector<std::vector<std::uint32_t>> pictures;
    // With 0 threads the pictures are drawn on the drawing thread, with 4 beside it. Files are
    // named after the count, so that the second run has to draw its own.
    for (const int count : {0, 4}) {
        SCOPED_TRACE(count);
        setPaintingThreads(count);
        const auto file = [count](const char* name) { return fileOf(name, count); };
        writeDot(file("dot"));
        write(file("broken"), "<svg");
        const auto art = [&](const char* name, int x) { return artOf(file(name), 80, x); };
        const ClipPtr shown = scene({art("missing", 0), art("dot", 100), art("broken", 200),
                                     art("dot", 300), R"({"type":"clip","frames":1,"tracks":[
                                     {"def":0},{"def":1},{"def":2},{"def":3}]})"});
        pictures.push_back(picture());
        // Takes the faults out and leaves the list empty for the next run. The order is that of
        // asking, so "missing" precedes "broken" even if another thread finds the broken file
        // first.
        EXPECT_THAT(std::exchange(_faults, {}),
                    testing::ElementsAre(testing::HasSubstr(file("missing")),
                                         testing::HasSubstr(file("broken"))));
        shown->removeFromParent();
    }
    EXPECT_TRUE(pictures.front() == pictures.back());
    // With the clip taken away the stage looks different, so the two equal pictures did show
    // something.
    EXPECT_FALSE(pictures.front() == picture());
}

TEST_F(RendererTest, AStillScreenDrawsNothingAndASmallChangeLittle) {
    _square->setFilters({Glow{}});
    renderer().draw();
    tick();
    EXPECT_THAT(renderer().draw(), testing::IsEmpty());
    // The square's shape begins at 100 in its own units, so this moves it from 100 to 105. Old and
    // new place together are 105 wide, and the glow on both sides must fit into the rest.
    _square->setX(5);
    const std::vector<Rect> damage = renderer().draw();
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_LT(damage.front().width, 130);
}

TEST_F(RendererTest, WhatChangesUnderAnOpaquePictureDoesNoDamageThere) {
    auto pixels = std::make_shared<Raster>(300, 300);
    std::ranges::fill(pixels->pixels(), 0xFF00FF00);
    const BitmapPtr card = Bitmap::create({pixels, 300, 300, 1});
    // The card covers 50 to 350 both ways and so hides the square, which is added below it,
    // entirely.
    card->setPosition({50, 50});
    stage().add(card);
    renderer().draw();
    _square->setX(20);
    EXPECT_THAT(renderer().draw(), testing::IsEmpty());
    // Half out from under it, the square damages only what shows.
    _square->setX(200);
    const std::vector<Rect> damage = renderer().draw();
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_EQ(damage.front(), (Rect{350, 100, 50, 100}));
    // A faded one hides nothing.
    card->setAlpha(0.5);
    renderer().draw();
    _square->setX(20);
    // Both the place that the square left, 300 to 400, and the one it came to, 120 to 220, show
    // through the faded card and are damaged in full.
    EXPECT_THAT(renderer().draw(),
                testing::UnorderedElementsAre(Rect{120, 100, 100, 100}, Rect{300, 100, 100, 100}));
}

TEST_F(RendererTest, APicturesClearMarginsDoNoDamage) {
    // The dot is a tenth of the picture wide, 20 of the 200 units, so damage taken from the
    // picture's bounds would exceed the limit of 50 by far.
    write("speck.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
                          <circle cx="50" cy="50" r="5" fill="green"/></svg>)");
    const ClipPtr shown = scene({R"({"type":"art","file":"speck.svg","bounds":[0,0,200,200]})",
                                 R"({"type":"clip","frames":1,"tracks":[{"def":0}]})"});
    tick();
    renderer().draw();
    // Copied onto whole pixels, then sampled.
    for (const auto& [x, scale] : {std::pair{3.0, 1.0}, {-4.0, 1.06}}) {
        shown->setX(x);
        shown->setScale(scale);
        const std::vector<Rect> damage = renderer().draw();
        ASSERT_EQ(damage.size(), 1U) << x;
        EXPECT_LT(damage.front().width, 50) << x;
        EXPECT_LT(damage.front().height, 50) << x;
        const auto patched = picture();
        // The picture patched within the small damage must equal one drawn whole, or the damage
        // was too small.
        renderer().invalidate();
        EXPECT_TRUE(picture() == patched) << x;
    }
}

// A playing clip asks for the pictures of what it comes to a few frames ahead: the frames show
// the same pixels, and fail the same way, as when each picture is drawn in the frame that shows it.
TEST_F(RendererTest, WhatAClipComesToIsDrawnAheadAsItWouldBeWhenShown) {
    const PaintingThreadsKept kept;
    // Holds one entry for each frame shown, so index 0 is frame 1. The faults are counted from the
    // start of the run, not for each frame.
    struct Run {
        std::vector<std::vector<std::uint32_t>> frames;
        std::vector<std::size_t> cached;
        std::vector<std::size_t> faults;
    };
    std::vector<Run> runs;
    for (const int count : {0, 4}) {
        SCOPED_TRACE(count);
        setPaintingThreads(count);
        const auto file = [count](const char* name) { return fileOf(name, count); };
        writeDot(file("ball"));
        const auto art = [&](const char* name) { return artOf(file(name), 80); };
        // The ball growing, then turned inside a clip that fades in and grows until it shows,
        // then a picture that cannot be drawn.
        const ClipPtr shown =
            scene({art("ball"), art("missing"), R"({"type":"clip","frames":3,"tracks":[
             {"def":0,"first":3,"x":10,"rotation":30,"scale_x":1.5,"scale_y":1.5}]})",
                   R"({"type":"clip","frames":14,"stops":[14],"tracks":[{"def":0,"first":10,"x":100,
              "scale_x":[[10,0.5,"hold"],[12,1.2,"linear"]],"scale_y":[[10,0.5,"hold"],[12,1.2,"linear"]]},
             {"def":2,"first":11,"x":300,"y":100,"alpha":[[11,0,"hold"],[13,1,"linear"]],
              "scale_x":[[11,1,"hold"],[13,2,"linear"]],"scale_y":[[11,1,"hold"],[13,2,"linear"]]},
             {"def":1,"first":12,"x":500}]})"});
        Run run;
        for (int frame = 1; frame <= 14; ++frame) {
            // The picture is taken before the tick, so the size and the faults noted next belong
            // to the frame just shown.
            run.frames.push_back(picture());
            run.cached.push_back(renderer().cachedBytes());
            run.faults.push_back(_faults.size());
            tick();
        }
        runs.push_back(std::move(run));
        _faults.clear();
        shown->removeFromParent();
    }
    const Run& once = runs.front();
    const Run& ahead = runs.back();
    for (std::size_t frame = 0; frame < once.frames.size(); ++frame) {
        EXPECT_TRUE(once.frames[frame] == ahead.frames[frame]) << "frame " << frame + 1;
    }
    // Asked for by frame 3, eight frames before the grown ball shows, and at the sizes shown, for
    // the cache ends up holding no more; what cannot be drawn is told of when it shows.
    EXPECT_EQ(once.cached[2], once.cached[0]);
    EXPECT_GT(ahead.cached[2], ahead.cached[0]);
    // Frames 10 to 12 bring every picture, the first at every size it grows through, and find
    // them drawn; only the turned ball's copy comes later.
    EXPECT_GT(once.cached[11], once.cached[8]);
    // Frames 9 and 12 have the same size here: what the frames between them show was in the cache
    // already.
    EXPECT_EQ(ahead.cached[11], ahead.cached[8]);
    EXPECT_EQ(ahead.cached.back() - ahead.cached[0], once.cached.back() - once.cached[0]);
    EXPECT_EQ(once.faults, ahead.faults);
    // The picture that cannot be drawn begins in frame 12. It was asked for earlier, but its fault
    // is held back until then and told only once.
    EXPECT_EQ(ahead.faults[10], 0U);
    EXPECT_EQ(ahead.faults[11], 1U);
    EXPECT_EQ(ahead.faults.back(), 1U);
}

// Code that knows where a clip goes next asks for that frame's pictures, hidden ones too, and the
// frame then finds them drawn at the sizes it shows them.
TEST_F(RendererTest, AFrameAskedForAheadIsDrawnAtTheSizesItShows) {
    const PaintingThreadsKept kept(2);
    writeDot("leaf.svg");
    // The second frame shows the leaf at full size and, in the hidden clip, at half size, so two
    // rasters of different size have to be asked for.
    const ClipPtr shown =
        scene({R"({"type":"art","file":"leaf.svg","bounds":[0,0,100,100]})",
               R"({"type":"clip","frames":1,"tracks":[{"def":0,"scale_x":0.5,"scale_y":0.5}]})",
               R"({"type":"clip","frames":2,"stops":[1],"labels":{"next":2},"tracks":[
               {"def":0,"first":2,"x":100},{"def":1,"name":"leaves","first":2,"x":300,"hidden":true}]})"});
    renderer().draw();
    const std::size_t before = renderer().cachedBytes();
    shown->paintAhead("next");
    // Read without waiting for the threads: a picture counts from the moment it is asked for.
    const std::size_t asked = renderer().cachedBytes();
    EXPECT_GT(asked, before);
    shown->gotoAndStop("next");
    shown->child("leaves").setVisible(true);
    renderer().draw();
    // Any raster made at another size, or for the clip that was hidden, would have added to the
    // cache in this draw.
    EXPECT_EQ(renderer().cachedBytes(), asked);
}

// A clip that code puts on the stage, or makes jump, asks at its next step for all that begins
// within reach, not only for what has just come within reach.
TEST_F(RendererTest, AClipPutOnTheStageAsksForAllThatBeginsWithinReach) {
    const PaintingThreadsKept kept(2);
    for (const bool jumping : {false, true}) {
        SCOPED_TRACE(jumping);
        const std::string file = dotOf("soon", jumping);
        // One picture begins in frame 5, the other in frame 25, at different sizes so that neither
        // can stand in for the other. From frame 1 only the first is near, from frame 20 only the
        // second.
        const ClipPtr clip =
            scene({artOf(file, 100), artOf(file, 120), R"({"type":"clip","frames":30,
            "stops":[30],"tracks":[{"def":0,"first":5,"x":300},{"def":1,"first":25,"x":300}]})"});
        if (jumping) {
            clip->gotoAndPlay(20);
        }
        renderer().draw();
        const std::size_t before = renderer().cachedBytes();
        // The first step after the clip was added or jumped. Both pictures begin several frames
        // later, so a clip that asked only for what had newly come within reach could miss them.
        tick();
        const std::size_t asked = renderer().cachedBytes();
        EXPECT_GT(asked, before);
        for (int step = 0; step < 4; ++step) {
            renderer().draw();
            tick();
        }
        renderer().draw();
        // The steps have brought the clip to the frame in which its picture begins, and showing it
        // added nothing.
        EXPECT_EQ(renderer().cachedBytes(), asked);
        clip->removeFromParent();
        // Lets the threads finish, so that no drawing from this round runs on into the next.
        finishPainting();
    }
}

// A hidden clip is not drawn, so that asking for its own frame asks for what it holds now; a
// shown one's frame is drawn already.
TEST_F(RendererTest, AHiddenClipAskedForItsFrameHasItsPicturesDrawnAhead) {
    const PaintingThreadsKept kept(2);
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        const std::string file = dotOf("held", hidden);
        const ClipPtr clip = scene({artOf(file, 100), R"({"type":"clip",
            "frames":1,"tracks":[{"def":0,"x":300}]})"});
        clip->setVisible(!hidden);
        renderer().draw();
        const std::size_t before = renderer().cachedBytes();
        clip->paintAhead(1);
        // The size must grow exactly when the clip is hidden. Shown, it was drawn two lines above,
        // and asking again adds nothing.
        EXPECT_EQ(renderer().cachedBytes() > before, hidden);
        clip->setVisible(true);
        renderer().draw();
        finishPainting();
    }
}

// Text asked for ahead is drawn on the painting threads, as drawing it at once draws it.
TEST_F(RendererTest, TextAskedForAheadDrawsAsTextDrawnAtOnce) {
    const PaintingThreadsKept kept(2);
    const ClipPtr clip = scene({R"({"type":"text","text":"大 ma","size":40,"color":"#204080",
        "bounds":[0,0,160,60],"outline":["#FFFFFF",3]})",
                                R"({"type":"clip","frames":2,"stops":[1],
        "tracks":[{"def":0,"first":2,"x":300,"y":300}]})"});
    std::vector<std::vector<std::uint32_t>> shown;
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead);
        clip->gotoAndStop(1);
        // A change of size empties the cache.
        renderer().resize(100, 100);
        renderer().resize(1024, 768);
        renderer().draw();
        const std::size_t before = renderer().cachedBytes();
        if (ahead) {
            clip->paintAhead(2);
        }
        // Makes sure that the two runs really differ: only the first has asked for the text before
        // it is shown.
        EXPECT_EQ(renderer().cachedBytes() > before, ahead);
        clip->gotoAndStop(2);
        shown.push_back(picture());
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_NE(shown[0], (std::vector<std::uint32_t>(shown[0].size(), shown[0][0])));
}

// What the cache drops before it is needed is not drawn, or is let go once it is.
TEST_F(RendererTest, APictureAskedForAheadAndNotNeededIsLetGo) {
    const PaintingThreadsKept kept(2);
    write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">
                         <rect width="9" height="9" fill="green"/></svg>)");
    // One picture is likely to be in hand already when the cache is cleared. Twelve are more than
    // two threads can draw at once, so some may still be waiting their turn.
    for (const int pictures : {1, 12}) {
        SCOPED_TRACE(pictures);
        RasterCache cache;
        std::vector<std::weak_ptr<const Raster>> asked;
        for (int n = 0; n < pictures; ++n) {
            // Each width differs by one unit, so that each picture needs a raster of its own.
            const ArtDefinition art{(_folder / "wide.svg").string(), {0, 0, 600.0 + n, 600}};
            // Kept only weakly, so that the test does not hold the rasters itself and can see when
            // the cache and the threads have let go.
            asked.emplace_back(paintArtAhead(art, 1, cache));
        }
        // The cache holds the raster from the moment it is asked for, whether it is drawn yet or
        // not.
        EXPECT_FALSE(asked.front().expired());
        cache.clear();
        finishPainting();
        // Stopping the threads waits for what they were drawing.
        setPaintingThreads(2);
        EXPECT_TRUE(
            std::ranges::all_of(asked, [](const auto& raster) { return raster.expired(); }));
    }
}

} // namespace
