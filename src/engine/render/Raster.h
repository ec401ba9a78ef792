#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct _cairo; // NOLINT(bugprone-reserved-identifier): Cairo's own name for cairo_t

namespace engine {

// Rows of 0xAARRGGBB pixels with premultiplied alpha, at first transparent; or, packed, runs of
// them.
class Raster {
public:
    Raster(int width, int height);
    // Rows of pixels that the caller owns and keeps while the raster lives, such as a window's,
    // taken as they are.
    Raster(int width, int height, std::uint32_t* pixels);
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;
    Raster(Raster&&) noexcept = default;
    Raster& operator=(Raster&&) noexcept = default;

    // A new raster's pages are mapped as they are first touched, and painting over clear pixels
    // reads them before it writes them, which maps each page twice and flushes the first mapping
    // from every core that runs a thread of the app. A raster about to be painted whole on this
    // thread is mapped in one call instead.
    void mapPages();
    // Makes a raster that nothing else holds a new one, to be painted over: it takes a new id, and
    // what was known of its pixels is forgotten. Its pixels stay as they are.
    void renew();

    // A run of pixels, none clear, in a row of a packed raster: of equal pixels, or of mixed ones,
    // as the soft edges of art are, kept one by one.
    struct Run {
        std::uint32_t pixel; // of equal pixels; of mixed ones, where they begin in mixed()
        std::uint16_t first;
        std::uint16_t length : 15;
        std::uint16_t mixed : 1;
    };
    // A raster painted row by row, `paintRow` filling a clear row of `width` pixels. Its pixels
    // are kept as runs if that takes less than half the memory, as it does for flat art. A packed
    // raster has no pixels() of its own: Canvas paints it, and unpacks it where it must.
    using RowPainter = std::function<void(std::uint32_t* row, int y)>;
    static Raster paintedInRuns(int width, int height, const RowPainter& paintRow);
    bool isPacked() const { return _packed; }
    std::span<const Run> runs(int row) const {
        return {_runs.data() + _rowRuns[static_cast<std::size_t>(row)],
                _runs.data() + _rowRuns[static_cast<std::size_t>(row) + 1]};
    }
    // The pixels of a run of mixed ones.
    const std::uint32_t* mixed(const Run& run) const { return _mixed.data() + run.pixel; }
    Raster unpacked() const;
    // What its pixels take in memory.
    std::size_t bytes() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Rect area() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    // Not of a packed raster, which keeps none.
    std::span<std::uint32_t> pixels() {
        assert(!_packed);
        return _pixels;
    }
    std::span<const std::uint32_t> pixels() const {
        assert(!_packed);
        return _pixels;
    }
    // No two rasters of one run have the same.
    std::uint64_t id() const { return _id; }
    // Whether every pixel is opaque. Asked once the pixels are final, it looks only once.
    bool opaque() const;
    // Of each row, the columns from its first pixel that is not clear to its last, or none. Asked
    // once the pixels are final, it looks only once.
    struct Span {
        int first;
        int last; // past it
    };
    const std::vector<Span>& inkRows() const;
    // The smallest rectangle outside which every pixel is clear; empty if all are. Asked once the
    // pixels are final, it looks only once.
    const Rect& ink() const;
    // A large rectangle of opaque pixels, all of it if it is opaque; empty if there is none, and
    // for a packed raster that is not all opaque. Asked once the pixels are final, it looks only
    // once.
    const Rect& opaqueCore() const;

    void writePng(const std::string& file) const;

private:
    Raster(int width, int height, std::span<const Run> runs, std::span<const std::uint32_t> rowRuns,
           std::span<const std::uint32_t> mixed);

    int _width;
    int _height;
    std::uint64_t _id;
    // Zeroed by the system as its pages are first written, so that a large raster costs little
    // until it is painted, and that on the thread that paints it. One as large as a screen is
    // mapped on its own, on large pages where the system has them.
    bool mapHuge(std::size_t count);
    struct Free {
        std::size_t mapped; // bytes mapped on their own, or none
        void operator()(std::uint32_t* pixels) const;
    };
    std::unique_ptr<std::uint32_t[], Free> _own;
    std::span<std::uint32_t> _pixels;
    mutable signed char _opaque = -1;   // not yet known
    mutable std::vector<Span> _inkRows; // empty while not yet known
    mutable std::optional<Rect> _ink;
    mutable std::optional<Rect> _opaqueCore;
    bool _packed = false;
    std::vector<Run> _runs;
    std::vector<std::uint32_t> _rowRuns; // where each row's runs begin, and where the last ends
    std::vector<std::uint32_t> _mixed;
};

using RasterPtr = std::shared_ptr<const Raster>;

// Draws on a raster for as long as it lives.
class Canvas {
public:
    explicit Canvas(Raster& target);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    _cairo* cairo() { return _context; }
    void transform(const Matrix& matrix);
    void setColor(Color color);
    void fill(const Rect& area, Color color);
    // Paints what of `source`, mapped by `matrix`, falls into `area`. A picture that was `turned`
    // in advance is faded as paintTurned() fades, so that it looks the same as turned here.
    void paint(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
               bool turned = false);
    // Round-ended; a single point is a dot.
    void stroke(const std::vector<Point>& points, double width, Color color);

private:
    void copyOpaque(const Raster& source, const Matrix& matrix, const Rect& area);
    void blendWhole(const Raster& source, const Matrix& matrix, double alpha, const Rect& area);
    void paintPacked(const Raster& source, const Matrix& matrix, double alpha, const Rect& area,
                     bool turned);

    _cairo* _context;
};

} // namespace engine
