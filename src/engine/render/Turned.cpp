#include "engine/render/Turned.h"

#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#if defined(__x86_64__)
#include <immintrin.h>
#define GLYPHORA_X86 1
#endif

namespace engine {

namespace {

constexpr int fractionBits = 16;
constexpr std::int64_t unit = std::int64_t{1} << fractionBits;
constexpr std::uint32_t evenChannels = 0x00FF00FF;

// Two channels at a time: each of the lanes 0x00FF00FF holds one, with room to multiply.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t even =
        (((first & evenChannels) * rest + (second & evenChannels) * weight) >> 8) & evenChannels;
    const std::uint32_t odd =
        ((((first >> 8) & evenChannels) * rest + ((second >> 8) & evenChannels) * weight) >> 8) &
        evenChannels;
    return even | (odd << 8);
}

// Each channel times `factor` / 255, rounded.
std::uint32_t scale(std::uint32_t pixel, std::uint32_t factor) {
    std::uint32_t even = (pixel & evenChannels) * factor + 0x00800080;
    even = ((even + ((even >> 8) & evenChannels)) >> 8) & evenChannels;
    std::uint32_t odd = ((pixel >> 8) & evenChannels) * factor + 0x00800080;
    odd = ((odd + ((odd >> 8) & evenChannels)) >> 8) & evenChannels;
    return even | (odd << 8);
}

// The first column x at which start + step * x >= bound, for a step > 0.
std::int64_t firstReaching(std::int64_t start, std::int64_t step, double inverse,
                           std::int64_t bound) {
    // Near enough, and then exact.
    auto x = static_cast<std::int64_t>(static_cast<double>(bound - start) * inverse);
    while (start + step * x < bound) {
        ++x;
    }
    while (start + step * (x - 1) >= bound) {
        --x;
    }
    return x;
}

// Narrows [first, last) to the columns x at which low <= start + step * x < high.
void keepWithin(std::int64_t start, std::int64_t step, double inverse, std::int64_t low,
                std::int64_t high, int& first, int& last) {
    std::int64_t from = first;
    std::int64_t to = last;
    if (step > 0) {
        from = std::max(from, firstReaching(start, step, inverse, low));
        to = std::min(to, firstReaching(start, step, inverse, high));
    } else if (step < 0) {
        // Mirrored: start + step * x = start + -step * -x.
        from = std::max(from, 1 - firstReaching(start, -step, -inverse, high));
        to = std::min(to, 1 - firstReaching(start, -step, -inverse, low));
    } else if (start < low || start >= high) {
        to = from;
    }
    first = static_cast<int>(from);
    last = static_cast<int>(std::max(from, to));
}

// Where the ink lies in bands of a picture's rows, as the samples of a row read them: a sample
// from row r reads r and r + 1, and each band holds the samples from as many rows as make it about
// `width` columns of the row wide, or one. Only the bands of the samples from rows `from` to `to`
// are looked at; any other is taken to be inked all along, `wide` columns.
class InkBands {
public:
    static constexpr int width = 32;

    InkBands(const std::vector<Raster::Span>& rows, std::int64_t stepV, std::int64_t from,
             std::int64_t to, int wide)
        : _rows(std::max<std::int64_t>(1, std::abs(stepV) * width >> fractionBits)),
          _first(bandOf(from)), _everywhere{0, wide} {
        const auto height = static_cast<std::int64_t>(rows.size());
        for (std::int64_t band = _first; band <= bandOf(to); ++band) {
            Raster::Span ink{0, 0};
            for (std::int64_t row = std::max<std::int64_t>(0, band * _rows);
                 row <= std::min(height - 1, (band + 1) * _rows); ++row) {
                const Raster::Span& span = rows[static_cast<std::size_t>(row)];
                if (span.first < span.last) {
                    ink = ink.first < ink.last ? Raster::Span{std::min(ink.first, span.first),
                                                              std::max(ink.last, span.last)}
                                               : span;
                }
            }
            _ink.push_back(ink);
        }
    }
    // The band of the samples from row `row`, which lies in [-1, height).
    std::int64_t bandOf(std::int64_t row) const {
        return row >= 0 ? row / _rows : -((-row + _rows - 1) / _rows);
    }
    std::int64_t rows() const { return _rows; }
    const Raster::Span& ink(std::int64_t band) const {
        const std::int64_t index = band - _first;
        return index >= 0 && index < static_cast<std::int64_t>(_ink.size())
                   ? _ink[static_cast<std::size_t>(index)]
                   : _everywhere;
    }

private:
    std::int64_t _rows;
    std::int64_t _first;
    Raster::Span _everywhere;
    std::vector<Raster::Span> _ink;
};

// Narrows [first, last) to the columns at which low <= start + step * x < high, and perhaps a
// few more, never fewer.
void keepAbout(std::int64_t start, double inverse, std::int64_t low, std::int64_t high, int& first,
               int& last) {
    if (std::isinf(inverse)) {
        if (start < low || start >= high) {
            last = first;
        }
        return;
    }
    double from = static_cast<double>(low - start) * inverse;
    double to = static_cast<double>(high - start) * inverse;
    if (from > to) {
        std::swap(from, to);
    }
    const auto bound = [&](double x) {
        return static_cast<int>(
            std::clamp(x, static_cast<double>(first), static_cast<double>(last)));
    };
    const int narrowedFirst = bound(from - 2);
    last = bound(to + 2);
    first = std::min(narrowedFirst, last);
}

// The picture as a row sees it: where its samples start and how they move along the row.
struct Walk {
    const std::uint32_t* pixels;
    int width;
    int height;
    std::int64_t u; // at column 0, in fixed point, less half a pixel
    std::int64_t v;
    std::int64_t stepU;
    std::int64_t stepV;
    std::uint32_t opacity;
};

// Blends the sample of one pixel, at column x, onto `out`; any corner may lie outside.
void paintPixel(const Walk& walk, int x, std::uint32_t& out) {
    const std::int64_t u = walk.u + walk.stepU * x;
    const std::int64_t v = walk.v + walk.stepV * x;
    const std::int64_t column = u >> fractionBits;
    const std::int64_t row = v >> fractionBits;
    const auto texel = [&](std::int64_t c, std::int64_t r) -> std::uint32_t {
        return c >= 0 && r >= 0 && c < walk.width && r < walk.height
                   ? walk.pixels[r * walk.width + c]
                   : 0;
    };
    const std::uint32_t corners[4] = {texel(column, row), texel(column + 1, row),
                                      texel(column, row + 1), texel(column + 1, row + 1)};
    if ((corners[0] | corners[1] | corners[2] | corners[3]) == 0) {
        return;
    }
    std::uint32_t pixel = corners[0];
    if (corners[1] != pixel || corners[2] != pixel || corners[3] != pixel) {
        const auto across = static_cast<std::uint32_t>((u >> (fractionBits - 8)) & 0xFF);
        const auto down = static_cast<std::uint32_t>((v >> (fractionBits - 8)) & 0xFF);
        pixel = mix(mix(corners[0], corners[1], across), mix(corners[2], corners[3], across), down);
    }
    if (walk.opacity != 255) {
        pixel = scale(pixel, walk.opacity);
    }
    const std::uint32_t cover = pixel >> 24;
    if (cover == 255) {
        out = pixel;
    } else if (pixel != 0) {
        out = pixel + scale(out, 255 - cover);
    }
}

void paintPixels(const Walk& walk, int first, int last, std::uint32_t* out) {
    for (int x = first; x < last; ++x) {
        paintPixel(walk, x, out[x]);
    }
}

#if defined(GLYPHORA_X86)
// The sums of mix() and scale() on 16-bit lanes, one channel in each. (a << 8) + (b - a) * w
// wraps in 16 bits to a * (256 - w) + b * w, which fits.
#define GLYPHORA_LANE_SUMS(suffix, type, prefix, ...)                                              \
    [[maybe_unused]] __VA_ARGS__ inline type mixLanes##suffix(type first, type second,             \
                                                              type weight) {                       \
        return prefix##_srli_epi16(                                                                \
            prefix##_add_epi16(prefix##_slli_epi16(first, 8),                                      \
                               prefix##_mullo_epi16(prefix##_sub_epi16(second, first), weight)),   \
            8);                                                                                    \
    }                                                                                              \
    [[maybe_unused]] __VA_ARGS__ inline type scaleLanes##suffix(type channels, type factor) {      \
        const type product =                                                                       \
            prefix##_add_epi16(prefix##_mullo_epi16(channels, factor), prefix##_set1_epi16(128));  \
        return prefix##_srli_epi16(prefix##_add_epi16(product, prefix##_srli_epi16(product, 8)),   \
                                   8);                                                             \
    }                                                                                              \
    /* Blends premultiplied pixels, each in four lanes, onto those under them. */                  \
    [[maybe_unused]] __VA_ARGS__ inline type overLanes##suffix(type pixel, type under) {           \
        const type alpha = prefix##_shufflehi_epi16(prefix##_shufflelo_epi16(pixel, 0xFF), 0xFF);  \
        return prefix##_add_epi16(                                                                 \
            pixel,                                                                                 \
            scaleLanes##suffix(under, prefix##_sub_epi16(prefix##_set1_epi16(255), alpha)));       \
    }

GLYPHORA_LANE_SUMS(, __m128i, _mm)

// Four pixels at a time, every corner of each inside the picture.
void paintInsideSse2(const Walk& walk, int first, int last, std::uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opacity = _mm_set1_epi16(static_cast<short>(walk.opacity));
    const std::int64_t width = walk.width;
    // Two pixels' weights, each in the four lanes of its pixel.
    const auto weights = [](std::int64_t first, std::int64_t second) {
        const __m128i both = _mm_set_epi32(0, static_cast<int>((second >> 8) & 0xFF), 0,
                                           static_cast<int>((first >> 8) & 0xFF));
        const __m128i doubled = _mm_or_si128(both, _mm_slli_epi64(both, 16));
        return _mm_or_si128(doubled, _mm_slli_epi64(doubled, 32));
    };
    // Two pixels: their left corners in one register and their right ones in another.
    const auto corners = [&](const std::uint32_t* one, const std::uint32_t* other, __m128i& left,
                             __m128i& right) {
        const __m128i both =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(one)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(other)));
        const __m128i sorted = _mm_shuffle_epi32(both, _MM_SHUFFLE(3, 1, 2, 0));
        left = _mm_unpacklo_epi8(sorted, zero);
        right = _mm_unpackhi_epi8(sorted, zero);
    };
    const auto two = [&](std::int64_t u0, std::int64_t v0, std::int64_t u1, std::int64_t v1,
                         __m128i under) {
        const std::uint32_t* at0 =
            walk.pixels + (v0 >> fractionBits) * width + (u0 >> fractionBits);
        const std::uint32_t* at1 =
            walk.pixels + (v1 >> fractionBits) * width + (u1 >> fractionBits);
        __m128i upperLeft, upperRight, lowerLeft, lowerRight;
        corners(at0, at1, upperLeft, upperRight);
        corners(at0 + width, at1 + width, lowerLeft, lowerRight);
        const __m128i across = weights(u0, u1);
        __m128i pixel = mixLanes(mixLanes(upperLeft, upperRight, across),
                                 mixLanes(lowerLeft, lowerRight, across), weights(v0, v1));
        if (walk.opacity != 255) {
            pixel = scaleLanes(pixel, opacity);
        }
        return overLanes(pixel, under);
    };
    int x = first;
    std::int64_t u = walk.u + walk.stepU * x;
    std::int64_t v = walk.v + walk.stepV * x;
    for (; x + 3 < last; x += 4) {
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const std::int64_t u1 = u + walk.stepU, u2 = u1 + walk.stepU, u3 = u2 + walk.stepU;
        const std::int64_t v1 = v + walk.stepV, v2 = v1 + walk.stepV, v3 = v2 + walk.stepV;
        const __m128i low = two(u, v, u1, v1, _mm_unpacklo_epi8(under, zero));
        const __m128i high = two(u2, v2, u3, v3, _mm_unpackhi_epi8(under, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
        u = u3 + walk.stepU;
        v = v3 + walk.stepV;
    }
    paintPixels(walk, x, last, out);
}

#define GLYPHORA_AVX2 __attribute__((target("avx2")))
GLYPHORA_LANE_SUMS(Avx2, __m256i, _mm256, GLYPHORA_AVX2)

// The corners of eight pixels, as cornersAvx2() gives them.
struct CornersAvx2 {
    __m256i upperLeft, upperRight, lowerLeft, lowerRight;
};

// Of eight pixels, the four that the low or the high half of each 128-bit lane holds, each channel
// in a lane.
template <bool high>
GLYPHORA_AVX2 inline __m256i halfAvx2(__m256i pixels) {
    const __m256i zero = _mm256_setzero_si256();
    return high ? _mm256_unpackhi_epi8(pixels, zero) : _mm256_unpacklo_epi8(pixels, zero);
}

// Four of the samples, mixed from their corners by the fractions `across` and `down` of each
// sample's lane, each channel in a lane.
template <bool high>
GLYPHORA_AVX2 inline __m256i sampleAvx2(const CornersAvx2& corners, __m256i across, __m256i down) {
    // A sample's fraction into the four lanes of its channels.
    const __m256i spread =
        high ? _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8, -1,
                                8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1)
             : _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0,
                                -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
    const __m256i weight = _mm256_shuffle_epi8(across, spread);
    return mixLanesAvx2(
        mixLanesAvx2(halfAvx2<high>(corners.upperLeft), halfAvx2<high>(corners.upperRight), weight),
        mixLanesAvx2(halfAvx2<high>(corners.lowerLeft), halfAvx2<high>(corners.lowerRight), weight),
        _mm256_shuffle_epi8(down, spread));
}

// The same four samples, faded to `opacity` and blended onto the pixels `under` them.
template <bool high>
GLYPHORA_AVX2 inline __m256i blendAvx2(const CornersAvx2& corners, __m256i across, __m256i down,
                                       std::uint32_t opacity, __m256i under) {
    __m256i pixel = sampleAvx2<high>(corners, across, down);
    if (opacity != 255) {
        pixel = scaleLanesAvx2(pixel, _mm256_set1_epi16(static_cast<short>(opacity)));
    }
    return overLanesAvx2(pixel, halfAvx2<high>(under));
}

// The left and the right corners of eight pixels in one row of the picture, given where each
// pixel's left one lies. Both corners of a pixel are one load.
GLYPHORA_AVX2 inline void cornersAvx2(const std::uint32_t* row, const int at[8], __m256i& left,
                                      __m256i& right) {
    const auto pair = [row, at](int n) {
        long long both = 0;
        std::memcpy(&both, row + at[n], sizeof both);
        return both;
    };
    // [L0 R0 L1 R1 | L4 R4 L5 R5] and [L2 R2 L3 R3 | L6 R6 L7 R7], each sorted to [L L R R].
    const __m256i some =
        _mm256_shuffle_epi32(_mm256_setr_epi64x(pair(0), pair(1), pair(4), pair(5)), 0xD8);
    const __m256i others =
        _mm256_shuffle_epi32(_mm256_setr_epi64x(pair(2), pair(3), pair(6), pair(7)), 0xD8);
    left = _mm256_unpacklo_epi64(some, others);
    right = _mm256_unpackhi_epi64(some, others);
}

// Eight pixels at a time, every corner of each inside the picture. Those past `last` in the final
// eight are left as they are.
GLYPHORA_AVX2 void paintInsideAvx2(const Walk& walk, int first, int last, std::uint32_t* out) {
    const __m256i lowByte = _mm256_set1_epi32(0xFF);
    const __m256i counting = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // Inside the picture u and v fit 32 bits, and so do the sums that step from one to the next.
    const auto lanes = [](std::int64_t number) { return static_cast<int>(number); };
    __m256i us =
        _mm256_add_epi32(_mm256_set1_epi32(lanes(walk.u + walk.stepU * first)),
                         _mm256_mullo_epi32(_mm256_set1_epi32(lanes(walk.stepU)), counting));
    __m256i vs =
        _mm256_add_epi32(_mm256_set1_epi32(lanes(walk.v + walk.stepV * first)),
                         _mm256_mullo_epi32(_mm256_set1_epi32(lanes(walk.stepV)), counting));
    const __m256i stepU = _mm256_set1_epi32(lanes(walk.stepU * 8));
    const __m256i stepV = _mm256_set1_epi32(lanes(walk.stepV * 8));
    const __m256i width = _mm256_set1_epi32(walk.width);
    const bool opaque = walk.opacity == 255;
    for (int x = first; x < last; x += 8) {
        // The lanes that are to be painted.
        const __m256i wanted = _mm256_cmpgt_epi32(_mm256_set1_epi32(last - x), counting);
        const __m256i index = _mm256_and_si256(
            wanted, _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(vs, fractionBits), width),
                                     _mm256_srai_epi32(us, fractionBits)));
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
        CornersAvx2 corners;
        cornersAvx2(walk.pixels, at, corners.upperLeft, corners.upperRight);
        cornersAvx2(walk.pixels + walk.width, at, corners.lowerLeft, corners.lowerRight);
        for (__m256i* corner :
             {&corners.upperLeft, &corners.upperRight, &corners.lowerLeft, &corners.lowerRight}) {
            *corner = _mm256_and_si256(*corner, wanted);
        }
        const __m256i any = _mm256_or_si256(_mm256_or_si256(corners.upperLeft, corners.upperRight),
                                            _mm256_or_si256(corners.lowerLeft, corners.lowerRight));
        auto* target = reinterpret_cast<int*>(out + x);
        const __m256i across = _mm256_and_si256(_mm256_srli_epi32(us, 8), lowByte);
        const __m256i down = _mm256_and_si256(_mm256_srli_epi32(vs, 8), lowByte);
        // Where every corner is opaque, so is the sample, and nothing under it shows; where they
        // are also alike, the sample is that colour.
        const __m256i all =
            _mm256_and_si256(_mm256_and_si256(corners.upperLeft, corners.upperRight),
                             _mm256_and_si256(corners.lowerLeft, corners.lowerRight));
        if (opaque &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(all, 24), lowByte)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target),
                                _mm256_movemask_epi8(_mm256_cmpeq_epi32(any, all)) == -1
                                    ? all
                                    : _mm256_packus_epi16(sampleAvx2<false>(corners, across, down),
                                                          sampleAvx2<true>(corners, across, down)));
        } else if (!_mm256_testz_si256(any, any)) {
            const __m256i under = _mm256_maskload_epi32(target, wanted);
            _mm256_maskstore_epi32(
                target, wanted,
                _mm256_packus_epi16(blendAvx2<false>(corners, across, down, walk.opacity, under),
                                    blendAvx2<true>(corners, across, down, walk.opacity, under)));
        }
        us = _mm256_add_epi32(us, stepU);
        vs = _mm256_add_epi32(vs, stepV);
    }
}
#endif

using PaintInside = void (*)(const Walk&, int, int, std::uint32_t*);

PaintInside insidePainter(TurnedPath path) {
    switch (path) {
#if defined(GLYPHORA_X86)
    case TurnedPath::Sse2:
        return paintInsideSse2;
    case TurnedPath::Avx2:
        return paintInsideAvx2;
#endif
    default:
        return paintPixels;
    }
}

} // namespace

std::vector<TurnedPath> turnedPaths() {
    std::vector<TurnedPath> paths{TurnedPath::Plain};
#if defined(GLYPHORA_X86)
    paths.push_back(TurnedPath::Sse2);
    if (__builtin_cpu_supports("avx2")) {
        paths.push_back(TurnedPath::Avx2);
    }
#endif
    return paths;
}

void paintTurned(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                 std::uint32_t* target, int width, int height, int stride) {
    static const TurnedPath fastest = turnedPaths().back();
    paintTurned(source, matrix, alpha, area, target, width, height, stride, fastest);
}

void paintTurned(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                 std::uint32_t* target, int width, int height, int stride, TurnedPath path) {
    const int left = std::max(0, static_cast<int>(std::floor(area.x)));
    const int top = std::max(0, static_cast<int>(std::floor(area.y)));
    const int right = std::min(width, static_cast<int>(std::ceil(area.right())));
    const int bottom = std::min(height, static_cast<int>(std::ceil(area.bottom())));
    const auto opacity = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    if (left >= right || top >= bottom || opacity == 0 || !matrix.invertible()) {
        return;
    }
    // Whole pixels of the shift only move the picture, so that turning it into a raster of its own
    // and copying that here gives the same pixels as turning it here. The rest of the shift is put
    // on the grid of the fixed point.
    const double placedX = std::round(matrix.tx * unit) / unit;
    const double placedY = std::round(matrix.ty * unit) / unit;
    const auto shiftX = static_cast<int>(std::floor(placedX));
    const auto shiftY = static_cast<int>(std::floor(placedY));
    Matrix local = matrix;
    local.tx = placedX - shiftX;
    local.ty = placedY - shiftY;
    // From a pixel's centre to the place in the source, less half a pixel: whole numbers are then
    // the centres of source pixels.
    const Matrix back = local.inverted();
    const auto fixed = [](double value) {
        return static_cast<std::int64_t>(std::llround(value * static_cast<double>(unit)));
    };
    Walk walk{source.pixels().data(), source.width(), source.height(), 0, 0,
              fixed(back.a),          fixed(back.b),  opacity};
    const double inverseU = 1 / static_cast<double>(walk.stepU);
    const double inverseV = 1 / static_cast<double>(walk.stepV);
    const std::int64_t sourceWidth = source.width();
    const std::int64_t sourceHeight = source.height();
    // Lanes of 32 bits hold the places inside the picture, and its indexes.
    const bool lanesFit = sourceWidth < (1 << 14) && sourceHeight < (1 << 14);
    const PaintInside paintInside = lanesFit ? insidePainter(path) : paintPixels;
    // The plainest path paints every pixel that the picture covers; the others skip its clear
    // parts, of the rows that the area's samples read: those between its corners', and one more
    // each way, for the fixed point rounds.
    std::optional<InkBands> inkBands;
    if (path != TurnedPath::Plain) {
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        for (const double x : {left - shiftX, right - shiftX}) {
            for (const double y : {top - shiftY, bottom - shiftY}) {
                const double v = back.b * x + back.d * y + back.ty;
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
        }
        const auto row = [&](double v) {
            return static_cast<std::int64_t>(std::clamp(std::floor(v), -2.0, sourceHeight + 1.0));
        };
        inkBands.emplace(source.inkRows(), walk.stepV, std::max<std::int64_t>(-1, row(lowest) - 2),
                         std::min(sourceHeight - 1, row(highest) + 1), source.width());
    }

    for (int y = top; y < bottom; ++y) {
        const double centre = y - shiftY + 0.5;
        // The same for every pixel of the row, whichever part of it is drawn.
        walk.u = fixed(back.c * centre + back.tx + back.a * 0.5 - 0.5);
        walk.v = fixed(back.d * centre + back.ty + back.b * 0.5 - 0.5);
        // Columns from here on count from the shift. A pixel samples something while a corner of
        // its sample lies in the picture, and all of them do in the middle part.
        int first = left - shiftX;
        int last = right - shiftX;
        keepWithin(walk.u, walk.stepU, inverseU, -unit, sourceWidth * unit, first, last);
        keepWithin(walk.v, walk.stepV, inverseV, -unit, sourceHeight * unit, first, last);
        int middleFirst = first;
        int middleLast = last;
        keepWithin(walk.u, walk.stepU, inverseU, 0, (sourceWidth - 1) * unit, middleFirst,
                   middleLast);
        keepWithin(walk.v, walk.stepV, inverseV, 0, (sourceHeight - 1) * unit, middleFirst,
                   middleLast);
        std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * stride + shiftX;
        const auto paintPart = [&](int from, int to) {
            const int insideFrom = std::clamp(middleFirst, from, to);
            const int insideTo = std::clamp(middleLast, insideFrom, to);
            paintPixels(walk, from, insideFrom, out);
            paintInside(walk, insideFrom, insideTo, out);
            paintPixels(walk, insideTo, to, out);
        };
        if (first >= last) {
            continue;
        }
        if (!inkBands) {
            paintPart(first, last);
            continue;
        }
        // The row crosses the picture's rows one band after another, and samples ink only where a
        // band's ink lies.
        const std::int64_t firstBand =
            inkBands->bandOf((walk.v + walk.stepV * first) >> fractionBits);
        const std::int64_t lastBand =
            inkBands->bandOf((walk.v + walk.stepV * (last - 1)) >> fractionBits);
        const std::int64_t bandHeight = inkBands->rows() * unit;
        int partFirst = 0;
        int partLast = 0;
        for (std::int64_t band = firstBand;; band += lastBand >= firstBand ? 1 : -1) {
            const Raster::Span& ink = inkBands->ink(band);
            int from = first;
            int to = ink.first < ink.last ? last : first;
            keepAbout(walk.v, inverseV, band * bandHeight, (band + 1) * bandHeight, from, to);
            keepAbout(walk.u, inverseU, (ink.first - 1) * unit, ink.last * unit, from, to);
            if (from < to) {
                // A short gap costs less painted than skipped.
                if (partFirst < partLast && from <= partLast + InkBands::width / 4) {
                    partFirst = std::min(partFirst, from);
                    partLast = std::max(partLast, to);
                } else {
                    paintPart(partFirst, partLast);
                    partFirst = from;
                    partLast = to;
                }
            }
            if (band == lastBand) {
                break;
            }
        }
        paintPart(partFirst, partLast);
    }
}

Raster turnedInRuns(const Raster& source, const Matrix& matrix, int width, int height) {
    constexpr int bandRows = 32;
    std::vector<std::uint32_t> band;
    int bandTop = -1;
    return Raster::paintedInRuns(width, height, [&](std::uint32_t* row, int y) {
        if (bandTop < 0 || y < bandTop || y >= bandTop + bandRows) {
            bandTop = y;
            const int rows = std::min(bandRows, height - y);
            band.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
            paintTurned(source, Matrix::translation({0, -static_cast<double>(y)}) * matrix, 1,
                        {0, 0, static_cast<double>(width), static_cast<double>(rows)}, band.data(),
                        width, rows, width);
        }
        std::copy_n(band.begin() + std::ptrdiff_t{y - bandTop} * width, width, row);
    });
}

} // namespace engine
