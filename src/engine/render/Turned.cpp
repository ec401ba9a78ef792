#include "engine/render/Turned.h"

#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr int fractionBits = 16;
constexpr double one = 1 << fractionBits;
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

// The columns of a row in which `low` < start + step * x < `high`, within [first, last).
void narrow(double start, double step, double low, double high, int& first, int& last) {
    if (std::abs(step) < 1e-12) {
        if (start <= low || start >= high) {
            last = first;
        }
        return;
    }
    double from = (low - start) / step;
    double to = (high - start) / step;
    if (from > to) {
        std::swap(from, to);
    }
    first = std::max(first, static_cast<int>(std::floor(from)));
    last = std::min(last, static_cast<int>(std::ceil(to)) + 1);
}

#if defined(__SSE2__)
// The same sums as mix() and scale(), on eight 16-bit lanes: two pixels of four channels.
__m128i mixLanes(__m128i first, __m128i second, __m128i weight) {
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), weight);
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(first, rest), _mm_mullo_epi16(second, weight)), 8);
}

__m128i scaleLanes(__m128i channels, __m128i factor) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factor), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
__m128i alphaLanes(__m128i channels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xFF), 0xFF);
}

// Two pixels' weights, each in the four lanes of its pixel.
__m128i weightLanes(std::uint32_t first, std::uint32_t second) {
    const auto one = static_cast<short>(first);
    const auto other = static_cast<short>(second);
    return _mm_set_epi16(other, other, other, other, one, one, one, one);
}

__m128i loadPair(const std::uint32_t* at) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
}

// Blends two neighbouring target pixels, given the corners of their samples: `top` holds the
// upper left and right corner of each, `bottom` the lower ones.
void blendTwo(const std::uint32_t* top[2], const std::uint32_t* bottom[2],
              const std::uint32_t across[2], const std::uint32_t down[2], std::uint32_t opacity,
              std::uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    // The left corners of both pixels in one register and the right ones in another.
    const auto split = [&](const std::uint32_t* const pair[2], __m128i& left, __m128i& right) {
        const __m128i both = _mm_unpacklo_epi64(loadPair(pair[0]), loadPair(pair[1]));
        const __m128i sorted = _mm_shuffle_epi32(both, _MM_SHUFFLE(3, 1, 2, 0));
        left = _mm_unpacklo_epi8(sorted, zero);
        right = _mm_unpackhi_epi8(sorted, zero);
    };
    __m128i upperLeft, upperRight, lowerLeft, lowerRight;
    split(top, upperLeft, upperRight);
    split(bottom, lowerLeft, lowerRight);
    const __m128i horizontal = weightLanes(across[0], across[1]);
    __m128i pixel =
        mixLanes(mixLanes(upperLeft, upperRight, horizontal),
                 mixLanes(lowerLeft, lowerRight, horizontal), weightLanes(down[0], down[1]));
    if (opacity != 255) {
        pixel = scaleLanes(pixel, _mm_set1_epi16(static_cast<short>(opacity)));
    }
    const __m128i uncovered = _mm_sub_epi16(_mm_set1_epi16(255), alphaLanes(pixel));
    const __m128i under = _mm_unpacklo_epi8(loadPair(out), zero);
    const __m128i blended = _mm_add_epi16(pixel, scaleLanes(under, uncovered));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(blended, zero));
}
#endif

} // namespace

void paintTurned(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                 std::uint32_t* target, int width, int height, int stride) {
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
    const double placedX = std::round(matrix.tx * one) / one;
    const double placedY = std::round(matrix.ty * one) / one;
    const auto shiftX = static_cast<int>(std::floor(placedX));
    const auto shiftY = static_cast<int>(std::floor(placedY));
    Matrix local = matrix;
    local.tx = placedX - shiftX;
    local.ty = placedY - shiftY;
    // From a pixel's centre to the place in the source, less half a pixel: whole numbers are then
    // the centres of source pixels.
    const Matrix back = local.inverted();
    const auto fixed = [](double value) {
        return static_cast<std::int64_t>(std::llround(value * one));
    };
    const std::int64_t stepU = fixed(back.a);
    const std::int64_t stepV = fixed(back.b);
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const std::uint32_t* pixels = source.pixels().data();
    const auto texel = [&](std::int64_t column, std::int64_t row) -> std::uint32_t {
        return column >= 0 && row >= 0 && column < sourceWidth && row < sourceHeight
                   ? pixels[row * sourceWidth + column]
                   : 0;
    };

    for (int y = top; y < bottom; ++y) {
        const double centre = y - shiftY + 0.5;
        // The same for every pixel of the row, whichever part of it is drawn.
        const std::int64_t rowU = fixed(back.c * centre + back.tx + back.a * 0.5 - 0.5);
        const std::int64_t rowV = fixed(back.d * centre + back.ty + back.b * 0.5 - 0.5);
        // Columns from here on count from the shift.
        int first = left - shiftX;
        int last = right - shiftX;
        const double startU = static_cast<double>(rowU) / one;
        const double startV = static_cast<double>(rowV) / one;
        narrow(startU, back.a, -1, sourceWidth, first, last);
        narrow(startV, back.b, -1, sourceHeight, first, last);
        std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * stride;
        const auto paintOne = [&](int x) {
            const std::int64_t u = rowU + stepU * x;
            const std::int64_t v = rowV + stepV * x;
            const std::int64_t column = u >> fractionBits;
            const std::int64_t row = v >> fractionBits;
            if (column < -1 || row < -1 || column >= sourceWidth || row >= sourceHeight) {
                return;
            }
            std::uint32_t corners[4];
            if (column >= 0 && row >= 0 && column + 1 < sourceWidth && row + 1 < sourceHeight) {
                const std::uint32_t* at = pixels + row * sourceWidth + column;
                corners[0] = at[0];
                corners[1] = at[1];
                corners[2] = at[sourceWidth];
                corners[3] = at[sourceWidth + 1];
            } else {
                corners[0] = texel(column, row);
                corners[1] = texel(column + 1, row);
                corners[2] = texel(column, row + 1);
                corners[3] = texel(column + 1, row + 1);
            }
            if ((corners[0] | corners[1] | corners[2] | corners[3]) == 0) {
                return;
            }
            std::uint32_t pixel = corners[0];
            if (corners[1] != pixel || corners[2] != pixel || corners[3] != pixel) {
                const auto across = static_cast<std::uint32_t>((u >> (fractionBits - 8)) & 0xFF);
                const auto down = static_cast<std::uint32_t>((v >> (fractionBits - 8)) & 0xFF);
                pixel = mix(mix(corners[0], corners[1], across),
                            mix(corners[2], corners[3], across), down);
            }
            if (opacity != 255) {
                pixel = scale(pixel, opacity);
            }
            const std::uint32_t cover = pixel >> 24;
            if (cover == 255) {
                out[x + shiftX] = pixel;
            } else if (pixel != 0) {
                out[x + shiftX] = pixel + scale(out[x + shiftX], 255 - cover);
            }
        };
        int x = first;
#if defined(__SSE2__)
        // Two pixels at a time where both sample inside the picture. The sums are those of
        // paintOne(), so that either gives the same pixels.
        for (; x + 1 < last; x += 2) {
            const std::uint32_t* top[2];
            const std::uint32_t* bottom[2];
            std::uint32_t across[2];
            std::uint32_t down[2];
            bool inside = true;
            std::uint32_t any = 0;
            for (int n = 0; n < 2 && inside; ++n) {
                const std::int64_t u = rowU + stepU * (x + n);
                const std::int64_t v = rowV + stepV * (x + n);
                const std::int64_t column = u >> fractionBits;
                const std::int64_t row = v >> fractionBits;
                inside =
                    column >= 0 && row >= 0 && column + 1 < sourceWidth && row + 1 < sourceHeight;
                if (inside) {
                    top[n] = pixels + row * sourceWidth + column;
                    bottom[n] = top[n] + sourceWidth;
                    across[n] = static_cast<std::uint32_t>((u >> (fractionBits - 8)) & 0xFF);
                    down[n] = static_cast<std::uint32_t>((v >> (fractionBits - 8)) & 0xFF);
                    any |= top[n][0] | top[n][1] | bottom[n][0] | bottom[n][1];
                }
            }
            if (!inside) {
                paintOne(x);
                paintOne(x + 1);
            } else if (any != 0) {
                blendTwo(top, bottom, across, down, opacity, out + x + shiftX);
            }
        }
#endif
        for (; x < last; ++x) {
            paintOne(x);
        }
    }
}

} // namespace engine
