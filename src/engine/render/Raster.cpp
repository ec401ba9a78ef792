#include "engine/render/Raster.h"

#include "engine/render/Turned.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOf(const Raster& raster) {
    // Cairo has no surface type for pixels that it only reads.
    auto* bytes =
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(raster.pixels().data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, raster.width(),
                                                raster.height(), raster.width() * 4),
            cairo_surface_destroy};
}

// From the target's pixels to the picture's, for Cairo to sample with. Cairo samples in fixed
// point, and rounds a matrix differently for each clip; one that needs no rounding gives the same
// pixels whichever part of the picture is drawn. Its shift is taken through its rounded scale, so
// that moving a picture by whole pixels moves its samples by exactly as much: drawn into a raster
// of its own and copied, it gives the pixels of drawing it in place.
cairo_matrix_t samplingOf(const Matrix& m) {
    const auto snap = [](double number) { return std::round(number * 32768) / 32768; };
    const Matrix inverse = m.inverted();
    const double a = snap(inverse.a);
    const double b = snap(inverse.b);
    const double c = snap(inverse.c);
    const double d = snap(inverse.d);
    return {a, b, c, d, snap(-(a * m.tx + c * m.ty)), snap(-(b * m.tx + d * m.ty))};
}

// Whether the matrix only moves by whole pixels.
bool isWholeShift(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::round(m.tx) &&
           m.ty == std::round(m.ty);
}

// The pixels of a canvas's target, to be changed directly while this lives.
class TargetPixels {
public:
    explicit TargetPixels(cairo_t* context) : _surface(cairo_get_target(context)) {
        cairo_surface_flush(_surface);
        _first = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface));
        _width = cairo_image_surface_get_width(_surface);
        _height = cairo_image_surface_get_height(_surface);
        _stride = cairo_image_surface_get_stride(_surface) / 4;
    }
    TargetPixels(const TargetPixels&) = delete;
    TargetPixels& operator=(const TargetPixels&) = delete;
    ~TargetPixels() { cairo_surface_mark_dirty(_surface); }

    std::uint32_t* first() const { return _first; }
    int width() const { return _width; }
    int height() const { return _height; }
    int stride() const { return _stride; }
    Rect area() const {
        return {0, 0, static_cast<double>(width()), static_cast<double>(height())};
    }
    std::uint32_t* row(int y) const { return _first + static_cast<std::ptrdiff_t>(y) * _stride; }

private:
    cairo_surface_t* _surface;
    std::uint32_t* _first;
    int _width;
    int _height;
    int _stride;
};

// Where the run of pixels equal to row[first] ends, looking at four at a time where the processor
// can.
int runEnd(const std::uint32_t* row, int first, int width) {
    const std::uint32_t pixel = row[first];
    int x = first + 1;
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi32(static_cast<int>(pixel));
    for (; width - x >= 4; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        if (const int differ = ~_mm_movemask_epi8(_mm_cmpeq_epi32(four, same)) & 0xFFFF) {
            return x + std::countr_zero(static_cast<unsigned>(differ)) / 4;
        }
    }
#endif
    while (x < width && row[x] == pixel) {
        ++x;
    }
    return x;
}

std::uint64_t nextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

#if defined(MADV_HUGEPAGE)
// A raster as large as a screen is read a few rows of pixels here and a few there, each row on
// pages of its own, so that the processor would look up a page for nearly every row it reads. On
// large pages it looks up one for hundreds of rows.
constexpr std::size_t hugePage = std::size_t{2} << 20;
constexpr std::size_t hugePagesFrom = 2 * hugePage;

bool Raster::mapHuge(std::size_t count) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t bytes = count * sizeof(std::uint32_t);
    const std::size_t length = (bytes + page - 1) / page * page;
    // Mapped with room to start it on a large page, and what lies outside it given back.
    void* mapped = mmap(nullptr, length + hugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return false;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    if (first > start) {
        munmap(mapped, first - start);
    }
    munmap(reinterpret_cast<void*>(first + length), start + hugePage - first);
    // Only whole large pages, so that the end of the last costs no more than its own pixels.
    madvise(reinterpret_cast<void*>(first), bytes & ~(hugePage - 1), MADV_HUGEPAGE);
    _own = std::unique_ptr<std::uint32_t[], Free>(reinterpret_cast<std::uint32_t*>(first),
                                                  Free{length});
    _pixels = {_own.get(), count};
    return true;
}
#endif

Raster::Raster(int width, int height) : _width(width), _height(height), _id(nextId()) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
#if defined(MADV_HUGEPAGE)
    if (count * sizeof(std::uint32_t) >= hugePagesFrom && mapHuge(count)) {
        return;
    }
#endif
    _own = std::unique_ptr<std::uint32_t[], Free>(
        static_cast<std::uint32_t*>(
            std::calloc(std::max<std::size_t>(count, 1), sizeof(std::uint32_t))),
        Free{0});
    if (!_own) {
        throw std::bad_alloc();
    }
    _pixels = {_own.get(), count};
}

void Raster::mapPages() {
#if defined(MADV_POPULATE_WRITE)
    const std::span<std::uint32_t> all = pixels();
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(all.data()) + page - 1) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(all.data() + all.size()) & ~(page - 1);
    if (end > first) {
        // Where the system cannot, the pages are mapped as they are painted.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#endif
}

void Raster::renew() {
    assert(!_packed);
    _id = nextId();
    _opaque = -1;
    _inkRows.clear();
    _ink.reset();
    _opaqueCore.reset();
}

void Raster::Free::operator()(std::uint32_t* pixels) const {
#if defined(__linux__)
    if (mapped != 0) {
        munmap(pixels, mapped);
        return;
    }
#endif
    std::free(pixels);
}

Raster::Raster(int width, int height, std::uint32_t* pixels)
    : _width(width), _height(height), _id(nextId()),
      _pixels(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

bool Raster::opaque() const {
    if (_opaque < 0) {
        _opaque =
            std::ranges::all_of(_pixels, [](std::uint32_t pixel) { return pixel >= 0xFF000000; })
                ? 1
                : 0;
    }
    return _opaque == 1;
}

const std::vector<Raster::Span>& Raster::inkRows() const {
    if (_inkRows.empty()) {
        _inkRows.reserve(static_cast<std::size_t>(_height));
        for (auto row = _pixels.begin(); row != _pixels.end(); row += _width) {
            const auto end = row + _width;
            const auto first =
                std::find_if(row, end, [](std::uint32_t pixel) { return pixel != 0; });
            const auto last =
                std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                             [](std::uint32_t pixel) { return pixel != 0; })
                    .base();
            _inkRows.push_back(
                first == end ? Span{0, 0}
                             : Span{static_cast<int>(first - row), static_cast<int>(last - row)});
        }
    }
    return _inkRows;
}

const Rect& Raster::ink() const {
    if (_ink) {
        return *_ink;
    }
    int left = _width;
    int right = 0;
    int top = -1;
    int bottom = 0;
    const std::vector<Raster::Span>& rows = inkRows();
    for (int row = 0; row < _height; ++row) {
        const Raster::Span& span = rows[static_cast<std::size_t>(row)];
        if (span.first < span.last) {
            left = std::min(left, span.first);
            right = std::max(right, span.last);
            top = top < 0 ? row : top;
            bottom = row + 1;
        }
    }
    _ink = top < 0 ? Rect{}
                   : Rect{static_cast<double>(left), static_cast<double>(top),
                          static_cast<double>(right - left), static_cast<double>(bottom - top)};
    return *_ink;
}

const Rect& Raster::opaqueCore() const {
    if (_opaqueCore) {
        return *_opaqueCore;
    }
    if (opaque()) {
        return *(_opaqueCore = area());
    }
    _opaqueCore = Rect{};
    if (_packed) {
        return *_opaqueCore;
    }
    // In blocks of 8 by 8 pixels, which a glance over their rows finds opaque or not, and the
    // largest rectangle of opaque blocks: a little less than the largest of pixels, and many times
    // quicker to find. Row by row of blocks, how many opaque blocks stand in each column down to
    // it; the largest rectangle under that outline ends at this row.
    constexpr int block = 8;
    const int columns = _width / block;
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1);
    std::vector<std::uint8_t> opaqueBlocks(static_cast<std::size_t>(columns));
    std::vector<int> rising; // columns of a rising outline
    int best = 0;
    for (int row = 0; row < _height / block; ++row) {
        std::ranges::fill(opaqueBlocks, 1);
        for (int y = row * block; y < (row + 1) * block; ++y) {
            const std::uint32_t* pixels = _pixels.data() + std::ptrdiff_t{y} * _width;
            for (int column = 0; column < columns; ++column) {
                const std::uint32_t* first = pixels + std::ptrdiff_t{column} * block;
                std::uint32_t all = 0xFFFFFFFF;
                for (int x = 0; x < block; ++x) {
                    all &= first[x];
                }
                // Its alpha is all ones only where every pixel's is.
                opaqueBlocks[static_cast<std::size_t>(column)] &= all >> 24 == 0xFF ? 1 : 0;
            }
        }
        for (int column = 0; column < columns; ++column) {
            int& height = heights[static_cast<std::size_t>(column)];
            height = opaqueBlocks[static_cast<std::size_t>(column)] ? height + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= columns; ++column) {
            const int height = heights[static_cast<std::size_t>(column)];
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (const int size = top * (column - left); size > best) {
                    best = size;
                    *_opaqueCore = {static_cast<double>(left * block),
                                    static_cast<double>((row + 1 - top) * block),
                                    static_cast<double>((column - left) * block),
                                    static_cast<double>(top * block)};
                }
            }
            rising.push_back(column);
        }
    }
    return *_opaqueCore;
}

// Equal pixels shorter than this are kept among mixed ones, for a run of them would take more
// memory than their pixels, and more time to paint.
constexpr int shortestRun = 3;

Raster Raster::paintedInRuns(int width, int height, const RowPainter& paintRow) {
    const std::size_t most = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                             sizeof(std::uint32_t) / 2;
    std::vector<Run> runs;
    std::vector<std::uint32_t> rowRuns{0};
    std::vector<std::uint32_t> mixed;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    const auto packedBytes = [&] {
        return runs.size() * sizeof(Run) + mixed.size() * sizeof(std::uint32_t);
    };
    const bool fits = width <= 0x7FFF;
    for (int y = 0; fits && y < height && packedBytes() <= most; ++y) {
        std::ranges::fill(row, 0);
        paintRow(row.data(), y);
        // Mixed pixels are gathered into the run at the back while it is open.
        bool open = false;
        for (int x = 0; x < width;) {
            const int first = x;
            x = runEnd(row.data(), first, width);
            const std::uint32_t pixel = row[static_cast<std::size_t>(first)];
            if (pixel == 0) {
                open = false;
            } else if (x - first >= shortestRun) {
                runs.push_back({pixel, static_cast<std::uint16_t>(first),
                                static_cast<std::uint16_t>(x - first), 0});
                open = false;
            } else {
                if (!open) {
                    runs.push_back({static_cast<std::uint32_t>(mixed.size()),
                                    static_cast<std::uint16_t>(first), 0, 1});
                    open = true;
                }
                mixed.insert(mixed.end(), x - first, pixel);
                runs.back().length = static_cast<std::uint16_t>(runs.back().length + x - first);
            }
        }
        rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
    }
    if (fits && packedBytes() <= most) {
        return {width, height, runs, rowRuns, mixed};
    }
    Raster raster(width, height);
    for (int y = 0; y < height; ++y) {
        paintRow(raster._own.get() + static_cast<std::ptrdiff_t>(y) * width, y);
    }
    return raster;
}

// Kept at their size, for a cache counts what they take. What is asked of the pixels is known from
// the runs.
Raster::Raster(int width, int height, std::span<const Run> runs,
               std::span<const std::uint32_t> rowRuns, std::span<const std::uint32_t> mixed)
    : _width(width), _height(height), _id(nextId()), _packed(true), _runs(runs.begin(), runs.end()),
      _rowRuns(rowRuns.begin(), rowRuns.end()), _mixed(mixed.begin(), mixed.end()) {
    const auto opaquePixel = [](std::uint32_t pixel) { return pixel >= 0xFF000000; };
    bool opaque = std::ranges::all_of(_mixed, opaquePixel);
    _inkRows.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::span<const Run> row = this->runs(y);
        int covered = 0;
        for (const Run& run : row) {
            covered += run.length;
            opaque = opaque && (run.mixed || opaquePixel(run.pixel));
        }
        opaque = opaque && covered == width;
        _inkRows.push_back(row.empty()
                               ? Span{0, 0}
                               : Span{row.front().first, row.back().first + row.back().length});
    }
    _opaque = opaque ? 1 : 0;
}

Raster Raster::unpacked() const {
    Raster raster(_width, _height);
    for (int y = 0; y < _height; ++y) {
        std::uint32_t* row = raster._own.get() + static_cast<std::ptrdiff_t>(y) * _width;
        for (const Run& run : runs(y)) {
            if (run.mixed) {
                std::copy_n(mixed(run), run.length, row + run.first);
            } else {
                std::fill_n(row + run.first, run.length, run.pixel);
            }
        }
    }
    return raster;
}

std::size_t Raster::bytes() const {
    return _packed ? _runs.size() * sizeof(Run) +
                         (_rowRuns.size() + _mixed.size()) * sizeof(std::uint32_t)
                   : _pixels.size() * sizeof(std::uint32_t);
}

void Raster::writePng(const std::string& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(surfaceOf(*this).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file + ": " + cairo_status_to_string(status));
    }
}

Canvas::Canvas(Raster& target) : _context(cairo_create(surfaceOf(target).get())) {
    cairo_set_line_cap(_context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(_context);
}

void Canvas::transform(const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(_context, &converted);
}

void Canvas::setColor(Color color) {
    cairo_set_source_rgba(_context, color.red(), color.green(), color.blue(), color.alpha);
}

void Canvas::fill(const Rect& area, Color color) {
    setColor(color);
    cairo_rectangle(_context, area.x, area.y, area.width, area.height);
    cairo_fill(_context);
}

void Canvas::paint(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                   bool turned) {
    if (source.isPacked()) {
        paintPacked(source, matrix, alpha, area, turned);
        return;
    }
    cairo_matrix_t place;
    cairo_get_matrix(_context, &place);
    const bool moved = place.xx == 1 && place.yy == 1 && place.xy == 0 && place.yx == 0;
    const Point shift{place.x0, place.y0};
    const bool ours =
        std::abs(matrix.b) > 1e-9 || std::abs(matrix.c) > 1e-9 || (turned && alpha < 1);
    if (ours && moved) {
        const TargetPixels target(_context);
        paintTurned(source, Matrix::translation(shift) * matrix, alpha, area.moved(shift),
                    target.first(), target.width(), target.height(), target.stride());
        return;
    }
    const Matrix onTarget = Matrix::translation(shift) * matrix;
    const Rect part = area.moved(shift);
    if (moved && isWholeShift(onTarget) && part == part.roundedOut()) {
        if (alpha >= 1 && source.opaque()) {
            copyOpaque(source, onTarget, part);
        } else {
            blendWhole(source, onTarget, alpha, part);
        }
        return;
    }
    cairo_save(_context);
    cairo_rectangle(_context, area.x, area.y, area.width, area.height);
    cairo_clip(_context);
    cairo_set_source_surface(_context, surfaceOf(source).get(), 0, 0);
    const cairo_matrix_t sampling = samplingOf(matrix);
    cairo_pattern_set_matrix(cairo_get_source(_context), &sampling);
    cairo_pattern_set_filter(cairo_get_source(_context), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(_context, alpha);
    cairo_restore(_context);
}

// Over what lies under it, an opaque picture on whole pixels leaves its own pixels; they are
// copied row by row, which is much quicker than blending them.
void Canvas::copyOpaque(const Raster& source, const Matrix& matrix, const Rect& area) {
    const TargetPixels target(_context);
    const Rect part = area.intersected(target.area()).intersected(matrix.apply(source.area()));
    if (!part.empty()) {
        const int left = static_cast<int>(part.x);
        const int top = static_cast<int>(part.y);
        const int width = static_cast<int>(part.width);
        const int shiftX = static_cast<int>(matrix.tx);
        const int shiftY = static_cast<int>(matrix.ty);
        for (int y = top; y < top + static_cast<int>(part.height); ++y) {
            const std::uint32_t* from = source.pixels().data() +
                                        static_cast<std::ptrdiff_t>(y - shiftY) * source.width() +
                                        (left - shiftX);
            std::memcpy(target.row(y) + left, from,
                        static_cast<std::size_t>(width) * sizeof(std::uint32_t));
        }
    }
}

namespace {

// Pixels all alike, four at a time where the processor can.
void fillRun(std::uint32_t* first, std::uint32_t* last, std::uint32_t pixel) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; last - first >= 4; first += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first), four);
    }
#endif
    std::fill(first, last, pixel);
}

constexpr std::uint32_t lowChannels = 0x00FF00FF;

// Two channels, each in 16 bits, times `factor` / 255, rounded as the compositing library rounds.
std::uint32_t timesPair(std::uint32_t channels, std::uint32_t factor) {
    const std::uint32_t product = channels * factor + 0x00800080;
    return ((product + ((product >> 8) & lowChannels)) >> 8) & lowChannels;
}

// Each channel times `factor` / 255.
std::uint32_t faded(std::uint32_t pixel, std::uint32_t factor) {
    return timesPair(pixel & lowChannels, factor) | timesPair((pixel >> 8) & lowChannels, factor)
                                                        << 8;
}

// `pixel` over `under`, with the compositing library's sums: each channel of what is under it
// times what the pixel leaves of it, rounded, plus the pixel's own, at most 255. Two channels are
// worked at a time, each in 16 bits.
[[maybe_unused]] std::uint32_t over(std::uint32_t pixel, std::uint32_t under) {
    const std::uint32_t left = 255 - (pixel >> 24);
    const auto pair = [left](std::uint32_t channels, std::uint32_t own) {
        const std::uint32_t sum = timesPair(channels, left) + own;
        return (sum | (0x01000100 - ((sum >> 8) & 0x00010001))) & lowChannels;
    };
    return pair(under & lowChannels, pixel & lowChannels) |
           pair((under >> 8) & lowChannels, (pixel >> 8) & lowChannels) << 8;
}

// One translucent pixel over a run of pixels, as over() lays it, four at a time where the processor
// can.
void overRun(std::uint32_t* first, std::uint32_t* last, std::uint32_t pixel) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i own = _mm_set1_epi32(static_cast<int>(pixel));
    const __m128i left = _mm_set1_epi16(static_cast<short>(255 - (pixel >> 24)));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i divide = _mm_set1_epi16(0x0101);
    // (p + (p >> 8)) >> 8 of each product p, which is (p * 257) >> 16.
    const auto times = [&](__m128i channels) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, left), half), divide);
    };
    for (; last - first >= 4; first += 4) {
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
        const __m128i kept = _mm_packus_epi16(times(_mm_unpacklo_epi8(under, zero)),
                                              times(_mm_unpackhi_epi8(under, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first), _mm_adds_epu8(kept, own));
    }
    // The rest one at a time.
    for (; first != last; ++first) {
        const __m128i under = _mm_cvtsi32_si128(static_cast<int>(*first));
        const __m128i kept = _mm_packus_epi16(times(_mm_unpacklo_epi8(under, zero)), zero);
        *first = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_adds_epu8(kept, own)));
    }
#else
    std::for_each(first, last, [pixel](std::uint32_t& out) { out = over(pixel, out); });
#endif
}

#if defined(__x86_64__)
#define GLYPHORA_AVX2 __attribute__((target("avx2")))

// Each 16-bit lane times the one of `by`, / 255, as blendRow() works it.
GLYPHORA_AVX2 inline __m256i timesAvx2(__m256i channels, __m256i by) {
    return _mm256_mulhi_epu16(
        _mm256_add_epi16(_mm256_mullo_epi16(channels, by), _mm256_set1_epi16(0x80)),
        _mm256_set1_epi16(0x0101));
}

// Four pixels over four, each channel in a lane, as blendRow() lays them.
GLYPHORA_AVX2 inline __m256i laidAvx2(__m256i pixels, __m256i under, std::uint32_t strength) {
    if (strength != 255) {
        pixels = timesAvx2(pixels, _mm256_set1_epi16(static_cast<short>(strength)));
    }
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xFF), 0xFF);
    return _mm256_add_epi16(pixels,
                            timesAvx2(under, _mm256_sub_epi16(_mm256_set1_epi16(0xFF), alpha)));
}

// As blendRow(), eight pixels at a time, as far as whole eights go; returns how far that is.
GLYPHORA_AVX2 int blendEightsAvx2(const std::uint32_t* from, std::uint32_t* out, int count,
                                  std::uint32_t strength) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    int x = 0;
    for (; count - x >= 8; x += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        if (_mm256_testz_si256(pixels, pixels)) {
            continue;
        }
        auto* target = reinterpret_cast<__m256i*>(out + x);
        if (strength == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(
                                   _mm256_and_si256(pixels, opaque), opaque)) == -1) {
            _mm256_storeu_si256(target, pixels);
            continue;
        }
        const __m256i under = _mm256_loadu_si256(target);
        _mm256_storeu_si256(
            target, _mm256_packus_epi16(laidAvx2(_mm256_unpacklo_epi8(pixels, zero),
                                                 _mm256_unpacklo_epi8(under, zero), strength),
                                        laidAvx2(_mm256_unpackhi_epi8(pixels, zero),
                                                 _mm256_unpackhi_epi8(under, zero), strength)));
    }
    return x;
}
#endif

// Each of `count` pixels laid over the one under it as over() lays it, faded first as faded()
// fades unless `strength` is 255; eight or four at a time where the processor can.
void blendRow(const std::uint32_t* from, std::uint32_t* out, int count, std::uint32_t strength) {
    int x = 0;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        x = blendEightsAvx2(from, out, count, strength);
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i divide = _mm_set1_epi16(0x0101);
    const __m128i full = _mm_set1_epi16(0xFF);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
    const __m128i factor = _mm_set1_epi16(static_cast<short>(strength));
    // Each 16-bit lane times the one of `by`, / 255, rounded as timesPair() rounds: (p + (p >> 8))
    // >> 8 of each product p is (p * 257) >> 16.
    const auto times = [half, divide](__m128i channels, __m128i by) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, by), half), divide);
    };
    // Two pixels over two, each channel in a lane.
    const auto laid = [&](__m128i pixels, __m128i under) {
        if (strength != 255) {
            pixels = times(pixels, factor);
        }
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
        return _mm_add_epi16(pixels, times(under, _mm_sub_epi16(full, alpha)));
    };
    for (; count - x >= 4; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(pixels, zero)) == 0xFFFF) {
            continue;
        }
        auto* target = reinterpret_cast<__m128i*>(out + x);
        if (strength == 255 &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, opaque), opaque)) == 0xFFFF) {
            _mm_storeu_si128(target, pixels);
            continue;
        }
        const __m128i under = _mm_loadu_si128(target);
        _mm_storeu_si128(
            target, _mm_packus_epi16(
                        laid(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(under, zero)),
                        laid(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(under, zero))));
    }
    // The rest one at a time.
    for (; x < count; ++x) {
        if (strength == 255 && from[x] >= 0xFF000000) {
            out[x] = from[x];
        } else if (from[x] != 0) {
            const __m128i pixel = _mm_cvtsi32_si128(static_cast<int>(from[x]));
            const __m128i under = _mm_cvtsi32_si128(static_cast<int>(out[x]));
            out[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(
                laid(_mm_unpacklo_epi8(pixel, zero), _mm_unpacklo_epi8(under, zero)), zero)));
        }
    }
#else
    for (; x < count; ++x) {
        if (from[x] != 0) {
            out[x] = over(strength == 255 ? from[x] : faded(from[x], strength), out[x]);
        }
    }
#endif
}

// What a pixel is multiplied by when a picture is painted at `alpha`: as paintTurned() fades if it
// was `turned`, else as the compositing library does, which takes the alpha to 16 bits and keeps
// the upper 8.
std::uint32_t strengthOf(double alpha, bool turned) {
    const double clamped = std::clamp(alpha, 0.0, 1.0);
    return turned ? static_cast<std::uint32_t>(std::lround(clamped * 255))
                  : static_cast<std::uint32_t>(clamped * 65535 + 0.5) >> 8;
}

} // namespace

// An upright picture at its own size on whole pixels is laid over what is under it pixel by pixel,
// as the compositing library lays it, as far as the ink of each row reaches.
void Canvas::blendWhole(const Raster& source, const Matrix& matrix, double alpha,
                        const Rect& area) {
    const std::uint32_t strength = strengthOf(alpha, false);
    const TargetPixels target(_context);
    const Rect part = area.intersected(target.area()).intersected(matrix.apply(source.area()));
    if (strength == 0 || part.empty()) {
        return;
    }
    const int shiftX = static_cast<int>(matrix.tx);
    const int shiftY = static_cast<int>(matrix.ty);
    // In the picture's columns.
    const int left = static_cast<int>(part.x) - shiftX;
    const int right = static_cast<int>(part.right()) - shiftX;
    const std::vector<Raster::Span>& ink = source.inkRows();
    for (int y = static_cast<int>(part.y); y < static_cast<int>(part.bottom()); ++y) {
        const Raster::Span& span = ink[static_cast<std::size_t>(y - shiftY)];
        const int first = std::max(left, span.first);
        const int last = std::min(right, span.last);
        if (first < last) {
            blendRow(source.pixels().data() +
                         static_cast<std::ptrdiff_t>(y - shiftY) * source.width() + first,
                     target.row(y) + shiftX + first, last - first, strength);
        }
    }
}

// A packed picture on whole pixels is painted from its runs: an opaque run is filled, a clear one
// skipped, and each pixel of a translucent one, or of mixed ones, laid over what is under it as the
// compositing library lays it, faded first as painting its pixels would fade them. Anything else
// is painted from its pixels, unpacked.
void Canvas::paintPacked(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                         bool turned) {
    cairo_matrix_t place;
    cairo_get_matrix(_context, &place);
    const bool moved = place.xx == 1 && place.yy == 1 && place.xy == 0 && place.yx == 0;
    const Matrix onTarget = Matrix::translation({place.x0, place.y0}) * matrix;
    const Rect wanted = area.moved({place.x0, place.y0});
    if (!moved || !isWholeShift(onTarget) || !(wanted == wanted.roundedOut())) {
        paint(source.unpacked(), matrix, alpha, area, turned);
        return;
    }
    const TargetPixels target(_context);
    const Rect part = wanted.intersected(target.area()).intersected(onTarget.apply(source.area()));
    const int shiftX = static_cast<int>(onTarget.tx);
    const int shiftY = static_cast<int>(onTarget.ty);
    // In the picture's columns.
    const int left = static_cast<int>(part.x) - shiftX;
    const int right = static_cast<int>(part.right()) - shiftX;
    const std::uint32_t strength = alpha >= 1 ? 255 : strengthOf(alpha, turned);
    if (strength == 0) {
        return;
    }
    for (int y = static_cast<int>(part.y); y < static_cast<int>(part.bottom()); ++y) {
        std::uint32_t* row = target.row(y) + shiftX;
        const std::span<const Raster::Run> runs = source.runs(y - shiftY);
        // From the first run that reaches into the part to the last that begins in it.
        auto run = runs.begin();
        while (run != runs.end() && run->first + run->length <= left) {
            ++run;
        }
        for (; run != runs.end() && run->first < right; ++run) {
            const int first = std::max<int>(run->first, left);
            const int last = std::min(run->first + run->length, right);
            if (run->mixed) {
                blendRow(source.mixed(*run) + (first - run->first), row + first, last - first,
                         strength);
                continue;
            }
            const std::uint32_t pixel = strength == 255 ? run->pixel : faded(run->pixel, strength);
            if (pixel >> 24 == 0xFF) {
                fillRun(row + first, row + last, pixel);
            } else {
                overRun(row + first, row + last, pixel);
            }
        }
    }
}

void Canvas::stroke(const std::vector<Point>& points, double width, Color color) {
    if (points.empty()) {
        return;
    }
    cairo_move_to(_context, points.front().x, points.front().y);
    for (const Point point : points) {
        cairo_line_to(_context, point.x, point.y);
    }
    setColor(color);
    cairo_set_line_width(_context, width);
    cairo_stroke(_context);
}

} // namespace engine
