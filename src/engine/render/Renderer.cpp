/*
 * Turns the stage into pixels and keeps them current. draw() flattens the stage into a list of
 * sprites, compares it with the list of the draw before, repaints the rectangles that differ and
 * then ends the cache's frame. resize() sets the view, from which the density of rasters and the
 * cache's limit follow. Snapshots, hit tests and painting ahead use the same cache between draws,
 * but leave ending its frame to draw().
 */
#include "engine/render/Renderer.h"

#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/Compositor.h"
#include "engine/render/Damage.h"
#include "engine/render/LeafPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The cache holds as many pixels as this many stages.
constexpr double cachedStages = 9;
// Of which turned pictures that come back may hold so many.
constexpr double turnedStages = 1.5;
// A pixel at least this opaque is part of a picture's shape; a fainter fringe or haze is not.
constexpr std::uint32_t coveringAlpha = 0x20;

// The test is made on doubles before the casts, and its negated form also turns NaN away. Flooring
// puts -0.3 in column -1, outside, where a cast would give 0.
bool opaqueAt(const Raster& raster, Point pixel) {
    const double column = std::floor(pixel.x);
    const double row = std::floor(pixel.y);
    if (!(column >= 0 && row >= 0 && column < raster.width() && row < raster.height())) {
        return false;
    }
    const auto index = static_cast<std::size_t>(row) * static_cast<std::size_t>(raster.width()) +
                       static_cast<std::size_t>(column);
    return raster.pixels()[index] >> 24 >= coveringAlpha;
}

} // namespace

struct Renderer::State {
    Raster screen{1, 1};
    RasterCache cache;
    Sprites shown;
    FadedGroups groups;
    bool whole = true; // everything is to be drawn
};

Renderer::Renderer(const Stage& stage) : _stage(stage), _state(std::make_unique<State>()) {
    resize(static_cast<int>(stage.area().width), static_cast<int>(stage.area().height));
}

// Text asked for ahead is drawn with the runtime's fonts.
Renderer::~Renderer() {
    dropPaintingAhead();
}

void Renderer::resize(int width, int height, std::uint32_t* pixels) {
    _state->screen =
        pixels ? Raster(width, height, pixels) : Raster(std::max(width, 1), std::max(height, 1));
    const Rect screen = _state->screen.area();
    const Rect& area = _stage.area();
    // The smaller ratio shows the stage whole: an area of 400 x 300 at the origin, in 1000 x 600
    // pixels, gives min(2.5, 2) = 2 and margins of 100 pixels left and right.
    const double density = std::min(screen.width / area.width, screen.height / area.height);
    if (density != _view.a) {
        _state->cache.clear();
    }
    const Point origin = screen.centre() - area.centre() * density;
    _view = {density, 0, 0, density, std::round(origin.x), std::round(origin.y)};
    // Follows the change of _view, which cacheLimit() reads. A stage shown at 800 x 600 allows 800
    // * 600 * 4 * 9 = 17,280,000 bytes, and a sixth of that, 2,880,000, is this share.
    _state->cache.setComingBackShare(
        static_cast<std::size_t>(static_cast<double>(cacheLimit()) * turnedStages / cachedStages));
    invalidate();
}

int Renderer::width() const {
    return _state->screen.width();
}

int Renderer::height() const {
    return _state->screen.height();
}

void Renderer::invalidate() {
    _state->whole = true;
    _state->groups.clear();
}

std::vector<Rect> Renderer::draw() {
    State& state = *_state;
    const Rect screen = state.screen.area();
    Sprites sprites =
        Compositor(state.cache, _view, _view.a, &state.groups).flatten(_stage, _view, screen);
    // Comes before the rasters' pixels are read, as in snapshot() and covers().
    finishPainting();
    // The bottom sprite is black over the whole screen, so that the margins around the stage are
    // painted too.
    sprites.insert(sprites.begin(), {nullptr, {}, Color{0x000000}, screen});

    // Taking the flag also resets it, so the next draw goes back to comparing sprites.
    std::vector<Rect> damage = std::exchange(state.whole, false)
                                   ? std::vector{screen}
                                   : damageBetween(state.shown, sprites);
    paint(sprites, damage, state.screen);
    state.shown = std::move(sprites);
    state.groups.endFrame();
    state.cache.trim(cacheLimit());
    return damage;
}

std::size_t Renderer::cachedBytes() const {
    return _state->cache.bytes();
}

std::size_t Renderer::cacheLimit() const {
    const Rect stage = _view.apply(_stage.area());
    return static_cast<std::size_t>(stage.width * stage.height * 4 * cachedStages);
}

const std::uint32_t* Renderer::pixels() const {
    return _state->screen.pixels().data();
}

void Renderer::writePng(const std::string& file) const {
    _state->screen.writePng(file);
}

Image Renderer::snapshot(const Node& node, const Rect& area, std::optional<Color> ground) {
    const double density = _view.a;
    const Rect pixels = Rect{0, 0, area.width * density, area.height * density}.roundedOut();
    // The area's origin lands on pixel (0, 0): at density 2 and with an origin of (10, 5), the
    // point (12, 5) goes to (4, 0).
    const Matrix matrix =
        Matrix::scaling(density, density) * Matrix::translation(area.origin() * -1);
    // The view given here, applied after node.stageMatrix(), gives `matrix` again. No groups are
    // passed, so those kept for draw() are left alone.
    Sprites sprites = Compositor(_state->cache, matrix * node.stageMatrix().inverted(), density)
                          .flatten(node, matrix, pixels);
    finishPainting();
    if (ground) {
        sprites.insert(sprites.begin(), {nullptr, {}, *ground, pixels});
    }
    auto raster = std::make_shared<Raster>(pixels.width, pixels.height);
    raster->mapPages(); // a snapshot of the whole stage takes about 30 % less
    paint(sprites, pixels, *raster);
    return {std::move(raster), area.width, area.height, density};
}

bool Renderer::covers(const Node& picture, Point local, const Matrix& toStage) {
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&picture)) {
        const Image& image = bitmap->image();
        return image.pixels && opaqueAt(*image.pixels, local * image.density);
    }
    // A node that is neither a Bitmap nor an Art throws std::bad_cast here.
    const auto& art = dynamic_cast<const Art&>(picture);
    const Rect& bounds = art.definition().bounds;
    if (bounds.empty()) {
        return false;
    }
    // The density, and so the raster, that drawing it now would take.
    const double density = densityFor(_view * toStage, bounds, _view.a);
    Art::HitRaster& last = art.hitRaster();
    // The reference is weak, so a raster that the cache has dropped and nothing else holds is
    // fetched anew, as is one of another density.
    RasterPtr raster = last.density == density ? last.raster.lock() : nullptr;
    if (!raster) {
        RasterCache& cache = _state->cache;
        const std::size_t before = cache.bytes();
        raster = paintLeaf(picture, density, cache);
        // Finding a kept raster leaves the bytes as they were; a new one may put the cache over
        // its limit before the frame ends. `raster` stays alive whatever is shed.
        if (cache.bytes() != before) {
            cache.shed(cacheLimit());
        }
        last = {raster, density};
    }
    finishPainting();
    // The raster starts at the origin of the bounds: if that is (-10, -10) and the density 2, the
    // point (0, 0) reads pixel (20, 20).
    return opaqueAt(*raster, (local - bounds.origin()) * density);
}

void Renderer::paintAhead(const ArtDefinition& art, const Matrix& toStage) {
    const Matrix matrix = _view * toStage;
    if (art.bounds.empty() || !matrix.invertible() ||
        !matrix.apply(art.bounds).overlaps(_state->screen.area())) {
        return;
    }
    // The cache keeps to its limit when the frame ends, and drops first what is not yet shown.
    paintArtAhead(art, densityFor(matrix, art.bounds, _view.a), _state->cache);
}

void Renderer::paintAhead(const TextDefinition& text, const Matrix& toStage) {
    const TextFieldPtr field = createText(text);
    const Rect bounds = inkBounds(*field);
    const Matrix matrix = _view * toStage;
    if (!matrix.invertible() || !matrix.apply(bounds).overlaps(_state->screen.area())) {
        return;
    }
    paintTextAhead(*field, densityFor(matrix, bounds, _view.a), _state->cache);
}

void paintAhead(const ArtDefinition& art, const Matrix& toStage) {
    if (Renderer::exists()) {
        Renderer::current().paintAhead(art, toStage);
    }
}

void paintAhead(const TextDefinition& text, const Matrix& toStage) {
    if (Renderer::exists()) {
        Renderer::current().paintAhead(text, toStage);
    }
}

// Without a renderer there is no raster to read, so the bounds decide, clear corners included.
bool pictureCovers(const Node& picture, Point local, const Matrix& toStage) {
    return Renderer::exists() ? Renderer::current().covers(picture, local, toStage)
                              : picture.localBounds().contains(local);
}

// Needs a current renderer, for unlike its neighbours it has no other answer to give.
Image snapshot(const Node& node, const Rect& area, std::optional<Color> ground) {
    return Renderer::current().snapshot(node, area, ground);
}

} // namespace engine
