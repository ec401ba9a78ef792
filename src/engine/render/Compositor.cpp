#include "engine/render/Compositor.h"

#include "engine/render/Damage.h"

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/render/FilterKernels.h"
#include "engine/render/LeafPainter.h"
#include "engine/render/Turned.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr double tolerance = 1e-4;
constexpr double pressedScale = 0.92;
constexpr double maxRasterSide = 8192;
constexpr double maxRasterPixels = 12e6;

bool isUpright(const Matrix& matrix) {
    return std::abs(matrix.b) < tolerance && std::abs(matrix.c) < tolerance;
}

Rect onWholePixels(const Rect& rect) {
    const Point corner{std::round(rect.x), std::round(rect.y)};
    return {corner.x, corner.y, std::round(rect.right()) - corner.x,
            std::round(rect.bottom()) - corner.y};
}

// The figure, if the node is a shape of one sharp-cornered rectangle.
const Shape::Figure* plainRectangle(const Node& node) {
    if (node.leaf() != Node::Leaf::Shape) {
        return nullptr;
    }
    const auto& shape = static_cast<const Shape&>(node);
    if (shape.figures().size() != 1) {
        return nullptr;
    }
    const Shape::Figure& figure = shape.figures().front();
    return figure.kind == Shape::Figure::Kind::Rectangle && figure.size == 0 ? &figure : nullptr;
}

// The pixels that a mask covers, if it is no more than an upright rectangle.
std::optional<Rect> rectangleOf(const Node& mask, const Matrix& matrix) {
    if (const Container* container = mask.asContainer();
        container && container->children().size() == 1) {
        const Node& only = *container->children().front();
        return rectangleOf(only, matrix * only.matrix());
    }
    const Shape::Figure* figure = plainRectangle(mask);
    if (figure && isUpright(matrix)) {
        return onWholePixels(matrix.apply(figure->area));
    }
    return std::nullopt;
}

Rect extentOf(const Sprites& sprites) {
    Rect extent;
    for (const Sprite& sprite : sprites) {
        extent = extent.united(sprite.box);
    }
    return extent;
}

// Whether pixels under the matrix are copied onto whole pixels, not sampled.
bool copies(const Matrix& matrix) {
    return std::abs(matrix.a) == 1 && std::abs(matrix.d) == 1 && matrix.b == 0 && matrix.c == 0 &&
           matrix.tx == std::round(matrix.tx) && matrix.ty == std::round(matrix.ty);
}

// Splitting an area at a sprite's cover pays for the sprites that each piece paints once the
// cover takes so many pixels, and a good part of the area.
constexpr double leastWorthSplitting = 4096;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

Matrix pressedLook(const Node& node) {
    const Point centre = node.localBounds().centre();
    return Matrix::translation(centre) * Matrix::scaling(pressedScale, pressedScale) *
           Matrix::translation(centre * -1);
}

} // namespace

// A leaf at its own size is rasterised pixel for pixel. Other sizes share rasters half an octave
// apart, so that growing and shrinking need few.
double densityFor(const Matrix& matrix, const Rect& bounds, double viewDensity) {
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    const double step = std::max(std::ceil(2 * std::log2(scale / viewDensity) - 0.4), -4.0);
    return std::min({viewDensity * std::exp2(step / 2),
                     maxRasterSide / std::max(bounds.width, bounds.height),
                     std::sqrt(maxRasterPixels / (bounds.width * bounds.height))});
}

Rect Sprite::reach() const {
    if (!raster) {
        return box;
    }
    const Rect& ink = raster->ink();
    if (ink.empty()) {
        return {};
    }
    return box.intersected(matrix.apply(copies(matrix) ? ink : ink.grown(0.5)).roundedOut());
}

Rect Sprite::cover() const {
    if (color.alpha < 1) {
        return {};
    }
    if (!raster) {
        return box;
    }
    if (!(matrix.a == 1 && matrix.d == 1 && copies(matrix))) {
        return {};
    }
    const Rect& core = raster->opaqueCore();
    return core.empty() ? Rect{} : box.intersected(matrix.apply(core));
}

std::uint64_t Sprite::fingerprint(Point origin) const {
    const Point back = origin * -1;
    return Fingerprint()
        .add(raster ? raster->id() : 0, raster ? Matrix::translation(back) * matrix : Matrix{},
             color, box.moved(back))
        .value();
}

namespace {

// Sprites with where each reaches, which painting many areas asks for again and again.
struct Reaching {
    const Sprites& sprites;
    std::vector<Rect> reaches;
};

void paintEach(const Reaching& reaching, std::size_t first, const Rect& area, Canvas& canvas) {
    for (std::size_t index = first; index < reaching.sprites.size(); ++index) {
        // Only the pixels about a picture's ink are read and blended, for it paints nothing where
        // it is clear.
        const Rect part = reaching.reaches[index].intersected(area);
        if (part.empty()) {
            continue;
        }
        const Sprite& sprite = reaching.sprites[index];
        if (sprite.raster) {
            canvas.paint(*sprite.raster, sprite.matrix, sprite.color.alpha, part, sprite.turned);
        } else {
            canvas.fill(part, sprite.color);
        }
    }
}

// What lies under an opaque sprite would only be painted over: where the topmost one that covers
// much of the area does, the sprites are painted from it up, and the rest of the area apart.
void paintUncovered(const Reaching& reaching, const Rect& area, Canvas& canvas) {
    const Sprites& sprites = reaching.sprites;
    const double worthSplitting =
        std::min(std::max(leastWorthSplitting, areaOf(area) / 4), areaOf(area));
    for (std::size_t index = sprites.size(); index-- > 0;) {
        // A picture's opaque core is looked for only where it could pay.
        if (areaOf(reaching.reaches[index].intersected(area)) < worthSplitting) {
            continue;
        }
        const Rect cover = sprites[index].cover().intersected(area);
        if (cover == area) {
            paintEach(reaching, index, area, canvas);
            return;
        }
        if (areaOf(cover) < worthSplitting) {
            continue;
        }
        paintEach(reaching, index, cover, canvas);
        for (const Rect& rest :
             {Rect{area.x, area.y, area.width, cover.y - area.y},
              Rect{area.x, cover.bottom(), area.width, area.bottom() - cover.bottom()},
              Rect{area.x, cover.y, cover.x - area.x, cover.height},
              Rect{cover.right(), cover.y, area.right() - cover.right(), cover.height}}) {
            if (!rest.empty()) {
                paintUncovered(reaching, rest, canvas);
            }
        }
        return;
    }
    paintEach(reaching, 0, area, canvas);
}

} // namespace

void paint(const Sprites& sprites, std::span<const Rect> areas, Raster& target, Point origin) {
    if (areas.empty()) {
        return;
    }
    Reaching reaching{sprites, {}};
    reaching.reaches.reserve(sprites.size());
    for (const Sprite& sprite : sprites) {
        reaching.reaches.push_back(sprite.reach());
    }
    Canvas canvas(target);
    canvas.transform(Matrix::translation(origin * -1));
    for (const Rect& area : areas) {
        paintUncovered(reaching, area, canvas);
    }
}

void Compositor::addRaster(RasterPtr raster, Matrix matrix, const Rect& clip, Sprites& out) {
    const bool upright = isUpright(matrix);
    const bool ownSize = upright && std::abs(std::abs(matrix.a) - 1) < tolerance &&
                         std::abs(std::abs(matrix.d) - 1) < tolerance;
    const bool turned = !upright && turnInAdvance(raster, matrix);
    if (upright && !ownSize) {
        scaleInAdvance(raster, matrix);
    }
    Rect area = raster->area();
    if (copies(matrix) || ownSize) {
        // On whole pixels it is copied, which is sharp and quick.
        matrix = {
            std::round(matrix.a),       0, 0, std::round(matrix.d), std::floor(matrix.tx + 0.5),
            std::floor(matrix.ty + 0.5)};
    } else {
        area = area.grown(0.5);
    }
    const Rect box = matrix.apply(area).roundedOut().intersected(clip);
    if (!box.empty() && matrix.invertible()) {
        out.push_back({std::move(raster), matrix, {}, box, turned});
    }
}

// A turned picture that comes back, as those of a looping animation do, is turned once into a
// raster of its own, and from then on copied. That gives the same pixels as turning it each time,
// for paintTurned() only moves a picture by the whole pixels of its shift. A turned picture is
// placed on a grid of a quarter of a pixel, cached or not, so that one that bobs as it sways comes
// back at a few places rather than at a new one each frame; it moves by an eighth of a pixel at
// most, which does not show.
bool Compositor::turnInAdvance(RasterPtr& raster, Matrix& matrix) {
    constexpr double steps = 4; // of a pixel
    matrix.tx = std::round(matrix.tx * steps) / steps;
    matrix.ty = std::round(matrix.ty * steps) / steps;
    const Point whole{std::floor(matrix.tx), std::floor(matrix.ty)};
    Matrix local = matrix;
    local.tx = matrix.tx - whole.x;
    local.ty = matrix.ty - whole.y;
    // A sample reads the two pixels around it in each direction, so that the picture's ink reaches
    // half a pixel beyond its pixels; past that it is clear, and the raster needs no room for it.
    // Its ink is known once its pixels are drawn.
    finishPainting(*raster);
    const Rect& ink = raster->ink();
    const Rect extent = ink.empty() ? Rect{} : local.apply(ink.grown(0.5)).roundedOut();
    if (extent.empty() || extent.width * extent.height > maxRasterPixels || !local.invertible()) {
        return false;
    }
    const RasterPtr source = raster;
    RasterPtr turned = _cache.getIfItComesBack(Fingerprint().add(source->id(), local), [&] {
        return turnedInRuns(*source, Matrix::translation(extent.origin() * -1) * local,
                            static_cast<int>(extent.width), static_cast<int>(extent.height));
    });
    if (!turned) {
        return false;
    }
    raster = std::move(turned);
    matrix = Matrix::translation(whole + extent.origin());
    return true;
}

// A picture scaled to a size that comes back after frames at other sizes, as one that pulses or
// squashes and stretches in a loop does, is scaled once into a raster of its own, as far as its ink
// reaches, and from then on copied. That gives the same pixels as scaling it each time, for a
// picture moved by whole pixels is sampled at the same points of its own pixels.
void Compositor::scaleInAdvance(RasterPtr& raster, Matrix& matrix) {
    const Point whole{std::floor(matrix.tx), std::floor(matrix.ty)};
    Matrix local = matrix;
    local.tx = matrix.tx - whole.x;
    local.ty = matrix.ty - whole.y;
    // As far as the whole raster reaches, which is known before its pixels are drawn: its art is
    // waited for only when a copy is made or used, and may go on being drawn beside this until
    // then.
    const Rect most = local.apply(raster->area().grown(0.5)).roundedOut();
    if (most.empty() || most.width * most.height > maxRasterPixels || !local.invertible()) {
        return;
    }
    const RasterPtr source = raster;
    const auto extent = [&] {
        finishPainting(*source);
        const Rect& ink = source->ink();
        return ink.empty() ? Rect{} : local.apply(ink.grown(0.5)).roundedOut();
    };
    RasterPtr scaled = _cache.getIfItComesBack(
        Fingerprint().add(source->id(), local),
        [&] {
            const Rect area = extent();
            if (area.empty()) {
                return Raster(1, 1); // as clear as the picture
            }
            Raster plain(static_cast<int>(area.width), static_cast<int>(area.height));
            Canvas(plain).paint(*source, Matrix::translation(area.origin() * -1) * local, 1,
                                plain.area());
            return Raster::paintedInRuns(
                plain.width(), plain.height(), [&plain](std::uint32_t* row, int y) {
                    const auto first = plain.pixels().begin() + std::ptrdiff_t{y} * plain.width();
                    std::copy(first, first + plain.width(), row);
                });
        },
        true);
    if (scaled) {
        raster = std::move(scaled);
        matrix = Matrix::translation(whole + extent().origin());
    }
}

Sprites Compositor::flatten(const Node& node, const Matrix& matrix, const Rect& clip) {
    Sprites sprites;
    addFiltered(node, matrix, clip, sprites);
    return sprites;
}

void Compositor::addNode(const Node& node, const Matrix& outer, Rect clip, Sprites& out) {
    const double alpha = std::min(node.alpha(), 1.0);
    Matrix matrix = outer * node.matrix();
    if (!node.visible() || node.isMask() || alpha < 0.002 || !matrix.invertible()) {
        return;
    }
    if (const auto* clipNode = node.handCursor() ? dynamic_cast<const Clip*>(&node) : nullptr;
        clipNode && clipNode->pressed()) {
        matrix = matrix * pressedLook(node);
    }

    std::optional<Sprites> mask;
    if (node.mask()) {
        // A sibling is placed like the node, which also holds inside a button that is pressed.
        const bool sibling = node.mask()->parent() == node.parent();
        const Matrix placed =
            sibling ? outer * node.mask()->matrix() : _view * node.maskStageMatrix();
        if (const auto rectangle = rectangleOf(*node.mask(), placed)) {
            clip = clip.intersected(*rectangle);
        } else {
            mask = placed.invertible() ? flatten(*node.mask(), placed, clip) : Sprites();
            clip = extentOf(*mask);
        }
        if (clip.empty()) {
            return;
        }
    }

    if (!mask && alpha == 1) {
        addFiltered(node, matrix, clip, out);
        return;
    }
    Sprites parts = flatten(node, matrix, clip);
    if (parts.empty()) {
        return;
    }
    if (mask) {
        out.push_back(compose(parts, extentOf(parts), {}, &*mask));
    } else if (parts.size() == 1) {
        out.push_back(parts.front());
    } else {
        out.push_back(_groups ? fade(node, parts) : compose(parts, extentOf(parts), {}, nullptr));
    }
    out.back().color.alpha *= alpha;
}

void Compositor::addFiltered(const Node& node, const Matrix& matrix, const Rect& clip,
                             Sprites& out) {
    const bool tinted = node.colorTransform() != ColorTransform{};
    if (node.filters().empty() && !tinted) {
        addContent(node, matrix, clip, out);
        return;
    }
    Filters filters = node.filters();
    if (tinted) {
        filters.emplace_back(node.colorTransform().matrix());
    }
    int reach = 0;
    for (const Filter& filter : filters) {
        reach += reachOf(filter, _density);
    }
    Sprites parts;
    addContent(node, matrix, clip.grown(reach), parts);
    if (!parts.empty()) {
        Sprite layer = compose(parts, extentOf(parts).grown(reach), filters, nullptr);
        addRaster(std::move(layer.raster), layer.matrix, clip, out);
    }
}

void Compositor::addContent(const Node& node, const Matrix& matrix, const Rect& clip,
                            Sprites& out) {
    if (const Container* container = node.asContainer()) {
        for (const NodePtr& child : container->children()) {
            addNode(*child, matrix, clip, out);
        }
    } else {
        addLeaf(node, matrix, clip, out);
    }
}

void Compositor::addLeaf(const Node& leaf, const Matrix& matrix, const Rect& clip, Sprites& out) {
    const Rect bounds = inkBounds(leaf);
    if (bounds.empty() || !matrix.apply(bounds).overlaps(clip)) {
        return;
    }
    const Shape::Figure* rectangle = plainRectangle(leaf);
    if (rectangle && (isUpright(matrix) || rectangle->color.alpha == 0)) {
        const Rect box = onWholePixels(matrix.apply(rectangle->area)).intersected(clip);
        if (rectangle->color.alpha > 0 && !box.empty()) {
            out.push_back({nullptr, {}, rectangle->color, box});
        }
        return;
    }
    const auto* bitmap =
        leaf.leaf() == Node::Leaf::Bitmap ? static_cast<const Bitmap*>(&leaf) : nullptr;
    const double density = bitmap ? bitmap->image().density : densityFor(matrix, bounds, _density);
    addRaster(bitmap ? bitmap->image().pixels : paintLeaf(leaf, density, _cache),
              matrix * Matrix::translation(bounds.origin()) *
                  Matrix::scaling(1 / density, 1 / density),
              clip, out);
}

Sprite Compositor::compose(const Sprites& parts, const Rect& area, const Filters& filters,
                           const Sprites* mask) {
    finishPainting();
    Fingerprint key = Fingerprint().add(area.width, area.height, std::uint64_t{parts.size()});
    for (const Sprites* list : {&parts, mask}) {
        for (std::size_t n = 0; list && n < list->size(); ++n) {
            key.add((*list)[n].fingerprint(area.origin()));
        }
    }
    for (const Filter& filter : filters) {
        addFilter(key, filter);
    }
    const auto painted = [&area](const Sprites& sprites) {
        Raster raster(static_cast<int>(area.width), static_cast<int>(area.height));
        raster.mapPages();
        paint(sprites, area, raster, area.origin());
        return raster;
    };
    RasterPtr raster = _cache.get(key, RasterCache::Keep::WhileShown, [&] {
        Raster layer = painted(parts);
        for (const Filter& filter : filters) {
            applyFilter(filter, _density, layer);
        }
        if (mask) {
            applyMask(painted(*mask), layer);
        }
        return layer;
    });
    return {std::move(raster), Matrix::translation(area.origin()), {}, area};
}

// A faded group is painted over a look of it that was drawn before, but for where its inside
// changed since, which is found as the stage's damage is: outside it, the parts paint the same
// pixels. Each of those areas is cleared and painted again, which gives the pixels of painting the
// group whole. The look before the last is painted over once the last frame has let it go, so
// that a group that changes in every frame keeps two rasters and makes none.
Sprite Compositor::fade(const Node& node, const Sprites& parts) {
    finishPainting();
    const Rect area = extentOf(parts);
    Sprites own = parts;
    Fingerprint key = Fingerprint().add(area.width, area.height, std::uint64_t{parts.size()});
    for (Sprite& part : own) {
        part.matrix = Matrix::translation(area.origin() * -1) * part.matrix;
        part.box = part.box.moved(area.origin() * -1);
        key.add(part.fingerprint());
    }
    FadedGroups::Group& group = _groups->_groups[&node];
    group.drawn = true;
    const auto fits = [&area](const FadedGroups::Drawn& drawn) {
        return drawn.raster && drawn.raster->width() == area.width &&
               drawn.raster->height() == area.height;
    };
    if (!(fits(group.last) && group.last.key == key.value())) {
        FadedGroups::Drawn drawn{std::move(own), nullptr, key.value()};
        const FadedGroups::Drawn* under = nullptr; // what is painted over
        if (fits(group.before) && group.before.raster.use_count() == 1) {
            drawn.raster = std::move(group.before.raster);
            drawn.raster->renew();
            under = &group.before;
        } else {
            const bool copied = fits(group.last);
            drawn.raster =
                _groups->take(static_cast<int>(area.width), static_cast<int>(area.height), !copied);
            if (copied) {
                std::ranges::copy(group.last.raster->pixels(), drawn.raster->pixels().begin());
                under = &group.last;
            }
        }
        Raster& layer = *drawn.raster;
        if (under) {
            const auto width = static_cast<std::ptrdiff_t>(layer.width());
            for (const Rect& changed : damageBetween(under->parts, drawn.parts)) {
                for (auto y = static_cast<std::ptrdiff_t>(changed.y); y < changed.bottom(); ++y) {
                    const auto row = layer.pixels().begin() + y * width;
                    std::fill(row + static_cast<std::ptrdiff_t>(changed.x),
                              row + static_cast<std::ptrdiff_t>(changed.right()), 0);
                }
                paint(drawn.parts, changed, layer);
            }
        } else {
            paint(drawn.parts, layer.area(), layer);
        }
        group.before = std::exchange(group.last, std::move(drawn));
    }
    return {group.last.raster, Matrix::translation(area.origin()), {}, area};
}

namespace {

// A spare raster is kept so long, and no more than so many, for the fading of pages comes every
// few seconds, and makes two.
constexpr std::uint64_t spareFrames = 250;
constexpr std::size_t mostSpares = 2;

} // namespace

std::shared_ptr<Raster> FadedGroups::take(int width, int height, bool clear) {
    const auto spare = std::ranges::find_if(_spares, [&](const Spare& each) {
        return each.raster->width() == width && each.raster->height() == height;
    });
    if (spare == _spares.end()) {
        auto raster = std::make_shared<Raster>(width, height);
        raster->mapPages();
        return raster;
    }
    std::shared_ptr<Raster> raster = std::move(spare->raster);
    _spares.erase(spare);
    raster->renew();
    if (clear) {
        std::ranges::fill(raster->pixels(), 0);
    }
    return raster;
}

void FadedGroups::endFrame() {
    for (auto group = _groups.begin(); group != _groups.end();) {
        if (std::exchange(group->second.drawn, false)) {
            ++group;
            continue;
        }
        for (std::shared_ptr<Raster>* raster :
             {&group->second.last.raster, &group->second.before.raster}) {
            if (*raster) {
                _spares.push_back({std::move(*raster), _frame});
            }
        }
        group = _groups.erase(group);
    }
    // Only a raster that nothing else holds any more may be painted on.
    std::erase_if(_spares, [this](const Spare& spare) {
        return spare.raster.use_count() > 1 || spare.frame + spareFrames < _frame;
    });
    if (_spares.size() > mostSpares) {
        _spares.erase(_spares.begin(), _spares.end() - mostSpares);
    }
    ++_frame;
}

} // namespace engine
