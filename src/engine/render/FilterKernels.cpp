/*
 * Runs filters in place on a raster's pixels and tells how far each can spread its ink. Pixels are
 * premultiplied with alpha in the top byte, and the sums rely on no colour channel exceeding
 * alpha. Glow, shadow and bevel blur a copy of the alpha and use the result to look up a table of
 * ink; a blur treats each channel so, and a colour matrix goes pixel by pixel. Nothing here
 * enlarges a raster, so the room that reachOf asks for must be there before applyFilter runs, or
 * ink is cut off at the edges.
 */
#include "engine/render/FilterKernels.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Pixel = std::uint32_t;
constexpr int alphaShift = 24;

// The pixel with all four channels multiplied by factor / 255.
Pixel scaled(Pixel pixel, Pixel factor) {
    // Two channels at a time, each in 16 bits of its own. Adding 128 and then the sum's own high
    // byte divides by 255 with rounding: 200 * 128 is 25600, then 25728, then 25828, and the shift
    // leaves 100. Even 255 * 255 stays below 65536 throughout, so no channel carries into the
    // next.
    const auto pair = [factor](Pixel two) {
        two = (two & 0x00FF00FF) * factor + 0x00800080;
        return ((two + ((two >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

// A channel of `top` is at most its alpha, and the scaled `bottom` at most the rest up to 255, so
// the plain sum cannot overflow into the next channel.
Pixel over(Pixel top, Pixel bottom) {
    return top + scaled(bottom, 255 - (top >> alphaShift));
}

// `top` painted only where `bottom` is, which keeps its alpha.
Pixel within(Pixel top, Pixel bottom) {
    // The alphas add up to exactly that of `bottom`: with 100 below and 128 on top, 50.2 and 49.8
    // both round to 50.
    return scaled(top, bottom >> alphaShift) + scaled(bottom, 255 - (top >> alphaShift));
}

// For each coverage from 0 to 255, the colour at that coverage times the strength.
std::array<Pixel, 256> inkOf(Color color, double strength) {
    std::array<Pixel, 256> ink{};
    for (std::size_t coverage = 0; coverage < ink.size(); ++coverage) {
        // Strength above 1 saturates: at 2, a coverage of 100 counts as 200, and 128 or more as
        // 255.
        const double amount = std::clamp(static_cast<double>(coverage) * strength, 0.0, 255.0);
        const auto alpha =
            static_cast<Pixel>(std::lround(amount * std::clamp(color.alpha, 0.0, 1.0)));
        ink.at(coverage) = scaled(0xFF000000 | color.rgb, alpha);
    }
    return ink;
}

// A blur as a few passes of a box. One pass would leave square corners, so there are always two.
struct Spread {
    int passes;
    int radiusX;
    int radiusY;

    template <typename Blurring>
    Spread(const Blurring& filter, double density) : passes(filter.quality >= 3 ? 3 : 2) {
        const auto radius = [&](double blur) {
            // A blur of 8 at density 2 and quality 4 reaches 16 pixels, which three passes share
            // as a radius of 5. Any positive reach gets a radius of at least 1; otherwise it is 0,
            // a box of one pixel that changes nothing.
            const double reach = blur / 2 * density * std::sqrt(std::max(filter.quality, 0));
            return reach > 0 ? static_cast<int>(std::clamp(std::round(reach / passes), 1.0, 100.0))
                             : 0;
        };
        radiusX = radius(filter.blurX);
        radiusY = radius(filter.blurY);
    }

    int reach() const { return passes * std::max(radiusX, radiusY); }
};

// One channel of a raster. All is 0 beyond its edges.
class Plane {
public:
    Plane(const Raster& raster, int shift)
        : _width(raster.width()), _height(raster.height()), _values(raster.pixels().size()) {
        std::ranges::transform(raster.pixels(), _values.begin(),
                               [shift](Pixel pixel) { return (pixel >> shift) & 0xFF; });
    }

    // Each pass needs the second buffer, because the running sums still read values behind the one
    // being written.
    Plane& blur(const Spread& spread) {
        std::vector<std::uint8_t> scratch(_values.size());
        for (int pass = 0; pass < spread.passes; ++pass) {
            blurRows(_values.data(), scratch.data(), spread.radiusX);
            blurColumns(scratch.data(), _values.data(), spread.radiusY);
        }
        return *this;
    }

    std::uint8_t operator[](std::size_t index) const { return _values[index]; }
    int at(int x, int y) const {
        const bool inside = x >= 0 && x < _width && y >= 0 && y < _height;
        return inside ? _values[static_cast<std::size_t>(y) * _width + x] : 0;
    }

private:
    // Rounded up, so that a full box stays at 255: for radius 1 the factor is 21846, while 21845
    // would give 254. The excess stays below one step for radii up to the 100 that Spread allows.
    static int reciprocal(int radius) { return (65536 + 2 * radius) / (2 * radius + 1); }

    void blurRows(const std::uint8_t* from, std::uint8_t* to, int radius) const {
        const int factor = reciprocal(radius);
        const int width = _width;
        for (int y = 0; y < _height; ++y, from += width, to += width) {
            int sum = 0;
            // Holds what lies right of the first pixel, less the last of its box, which the main
            // loop adds as it enters.
            for (int x = 0; x < std::min(radius, width); ++x) {
                sum += from[x];
            }
            for (int x = 0; x < width; ++x) {
                sum += x + radius < width ? from[x + radius] : 0;
                to[x] = static_cast<std::uint8_t>(sum * factor >> 16);
                sum -= x >= radius ? from[x - radius] : 0;
            }
        }
    }

    void blurColumns(const std::uint8_t* from, std::uint8_t* to, int radius) const {
        const int factor = reciprocal(radius);
        const std::ptrdiff_t width = _width;
        const std::vector<std::uint8_t> beyond(width);
        const auto row = [&](int y) {
            return y >= 0 && y < _height ? from + y * width : beyond.data();
        };
        std::vector<int> sums(width);
        // Starts above the raster so that the sums fill up before row 0 is written. Whole rows are
        // added at once, which keeps memory access sequential.
        for (int y = -radius; y < _height; ++y) {
            const std::uint8_t* entering = row(y + radius);
            const std::uint8_t* leaving = row(y - radius - 1);
            int* sum = sums.data();
            for (std::ptrdiff_t x = 0; x < width; ++x) {
                sum[x] += entering[x] - leaving[x];
            }
            for (std::ptrdiff_t x = 0; y >= 0 && x < width; ++x) {
                to[y * width + x] = static_cast<std::uint8_t>(sum[x] * factor >> 16);
            }
        }
    }

    int _width;
    int _height;
    std::vector<std::uint8_t> _values;
};

// Calls paint(pixel, x, y) for each pixel.
template <typename Paint>
void forEachPixel(Raster& raster, Paint paint) {
    Pixel* pixel = raster.pixels().data();
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            paint(*pixel++, x, y);
        }
    }
}

template <typename Casting>
std::pair<int, int> offsetOf(const Casting& filter, double density) {
    const Point offset = Matrix::rotation(filter.angle).apply(Point{filter.distance * density, 0});
    return {std::lround(offset.x), std::lround(offset.y)};
}

void run(const Glow& glow, double density, Raster& raster) {
    Plane coverage(raster, alphaShift);
    coverage.blur({glow, density});
    const auto ink = inkOf(glow.color, glow.strength);
    std::size_t index = 0;
    for (Pixel& pixel : raster.pixels()) {
        const Pixel alpha = pixel >> alphaShift;
        const std::uint8_t covered = coverage[index++];
        if (glow.inner) {
            // Light is strongest where the blurred coverage is low, which is near the shape's
            // edges.
            const Pixel light = ink[255 - covered];
            pixel = glow.knockout ? scaled(light, alpha) : within(light, pixel);
        } else {
            // `over` adds the pixel unscaled, so taking it away again leaves just the glow outside
            // the shape, with no borrow between channels.
            pixel = over(pixel, ink[covered]) - (glow.knockout ? pixel : 0);
        }
    }
}

void run(const Blur& blur, double density, Raster& raster) {
    // All channels get the same blur, alpha included, so no colour can come to exceed its alpha.
    for (const int shift : {0, 8, 16, alphaShift}) {
        Plane channel(raster, shift);
        channel.blur({blur, density});
        std::size_t index = 0;
        for (Pixel& pixel : raster.pixels()) {
            pixel = (pixel & ~(Pixel{0xFF} << shift)) | Pixel{channel[index++]} << shift;
        }
    }
}

void run(const DropShadow& shadow, double density, Raster& raster) {
    Plane coverage(raster, alphaShift);
    coverage.blur({shadow, density});
    const auto ink = inkOf(shadow.color, shadow.strength);
    const auto offset = offsetOf(shadow, density);
    forEachPixel(raster, [&](Pixel& pixel, int x, int y) {
        // Looks back by the offset to move the shadow forward: with an offset of 3 across, pixel
        // 10 takes the coverage at 7.
        pixel = over(pixel, ink[coverage.at(x - offset.first, y - offset.second)]);
    });
}

void run(const Bevel& bevel, double density, Raster& raster) {
    Plane coverage(raster, alphaShift);
    coverage.blur({bevel, density});
    const auto highlight = inkOf(bevel.highlight, bevel.strength);
    const auto shadow = inkOf(bevel.shadow, bevel.strength);
    const auto offset = offsetOf(bevel, density);
    forEachPixel(raster, [&](Pixel& pixel, int x, int y) {
        // Positive where coverage grows along the offset, so with an offset to the right a shape's
        // left edge is highlighted and its right edge shaded. A slope of 0 picks clear ink, which
        // leaves the pixel alone.
        const int slope = coverage.at(x + offset.first, y + offset.second) -
                          coverage.at(x - offset.first, y - offset.second);
        pixel = within(slope > 0 ? highlight[slope] : shadow[-slope], pixel);
    });
}

void run(const ColorMatrix& matrix, double /*density*/, Raster& raster) {
    const auto transformed = [&matrix](Pixel pixel) {
        const double alpha = pixel >> alphaShift;
        // Undoes the premultiplying, as the matrix works on straight colours. Alpha must not be 0
        // here, which the loop below sees to.
        const double straight = 255 / alpha;
        const std::array in{((pixel >> 16) & 0xFF) * straight, ((pixel >> 8) & 0xFF) * straight,
                            (pixel & 0xFF) * straight, alpha};
        const auto out = [&](std::size_t row) {
            const double* m = &matrix.values[row * 5];
            const double value = m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4];
            return static_cast<Pixel>(std::clamp(value + 0.5, 0.0, 255.0));
        };
        return scaled(0xFF000000 | out(0) << 16 | out(1) << 8 | out(2), out(3));
    };
    // Flat art comes in long runs of one colour.
    Pixel before = 0;
    Pixel after = 0;
    for (Pixel& pixel : raster.pixels()) {
        // Starting both at 0 is consistent, since a pixel without alpha becomes 0.
        if (pixel != before) {
            before = pixel;
            after = pixel >> alphaShift ? transformed(pixel) : 0;
        }
        pixel = after;
    }
}

} // namespace

int reachOf(const Filter& filter, double density) {
    return std::visit(
        [density](const auto& kind) {
            int reach = 0;
            if constexpr (requires { kind.blurX; }) {
                reach += Spread(kind, density).reach();
            }
            if constexpr (requires { kind.distance; }) {
                // Rounded up, so it is no less than either rounded part of the offset, whatever
                // the angle or sign.
                reach += static_cast<int>(std::ceil(std::abs(kind.distance) * density));
            }
            return reach;
        },
        filter);
}

void applyFilter(const Filter& filter, double density, Raster& raster) {
    std::visit([&](const auto& kind) { run(kind, density, raster); }, filter);
}

// The index keeps apart kinds whose numbers agree. Every field that a `run` reads has to be added,
// or differing filters would share a fingerprint; density is left to the caller. A new kind needs
// its own branch, since the last one throws for anything but a ColorMatrix.
void addFilter(Fingerprint& fingerprint, const Filter& filter) {
    fingerprint.add(std::uint64_t{filter.index()});
    if (const auto* glow = std::get_if<Glow>(&filter)) {
        fingerprint.add(glow->color, glow->blurX, glow->blurY, glow->strength, glow->quality,
                        glow->inner, glow->knockout);
    } else if (const auto* blur = std::get_if<Blur>(&filter)) {
        fingerprint.add(blur->blurX, blur->blurY, blur->quality);
    } else if (const auto* shadow = std::get_if<DropShadow>(&filter)) {
        fingerprint.add(shadow->distance, shadow->angle, shadow->color, shadow->blurX,
                        shadow->blurY, shadow->strength, shadow->quality);
    } else if (const auto* bevel = std::get_if<Bevel>(&filter)) {
        fingerprint.add(bevel->distance, bevel->angle, bevel->highlight, bevel->shadow,
                        bevel->blurX, bevel->blurY, bevel->strength, bevel->quality);
    } else {
        for (const double value : std::get<ColorMatrix>(filter).values) {
            fingerprint.add(value);
        }
    }
}

// Only the mask's alpha counts. Pixels are paired by index, so both rasters must have the same
// size and corner.
void applyMask(const Raster& mask, Raster& raster) {
    std::ranges::transform(
        raster.pixels(), mask.pixels(), raster.pixels().begin(),
        [](Pixel pixel, Pixel cover) { return scaled(pixel, cover >> alphaShift); });
}

} // namespace engine
