#include "engine/render/LeafPainter.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/display/Leaves.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/display/TextLayout.h"

#include <librsvg/rsvg.h>

#include <algorithm>
// A sanitizer's allocator keeps its own arenas, which glibc's settings do not reach.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLYPHORA_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GLYPHORA_OWN_ALLOCATOR 1
#endif
#if defined(__GLIBC__) && !defined(GLYPHORA_OWN_ALLOCATOR)
#define GLYPHORA_GLIBC_ARENAS 1
#include <malloc.h>
#endif
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

namespace engine {

namespace {

constexpr double pi = std::numbers::pi;

// What is wrong with a picture that could not be drawn, to be reported.
std::optional<std::string> tryDrawArt(Canvas& canvas, const ArtDefinition& art) {
    try {
        drawSvg(readFile(art.file), canvas, art.bounds);
    } catch (const std::runtime_error& error) {
        return art.file + ": the picture is missing or damaged: " + error.what();
    }
    return std::nullopt;
}

// Pictures are read and drawn on a few threads of their own while the frame is put together,
// each into its own raster, which nothing reads until finishPainting().
class ArtPainters {
public:
    explicit ArtPainters(int threads) {
        keepArenasSmall();
        setThreads(threads);
    }
    ArtPainters(const ArtPainters&) = delete;
    ArtPainters& operator=(const ArtPainters&) = delete;
    ~ArtPainters() { stop(); }

    int threads() const { return static_cast<int>(_threads.size()); }

    void setThreads(int count) {
        finish();
        stop();
        _stopping = false;
        for (int n = 0; n < count; ++n) {
            _threads.emplace_back([this] { work(); });
        }
    }

    // A picture asked for ahead is drawn once no picture is wanted now, and nothing waits for it
    // until a frame asks for it with need().
    void add(RasterPtr raster, const ArtDefinition& art, const Matrix& placed, bool ahead) {
        add(std::make_shared<Job>(std::move(raster), art, placed), ahead);
    }
    // Text is drawn only ahead: wanted now, it is drawn at once.
    void addText(RasterPtr raster, std::function<void(Canvas&)> draw, const Matrix& placed) {
        auto job = std::make_shared<Job>(std::move(raster), ArtDefinition{}, placed);
        job->draw = std::move(draw);
        add(std::move(job), true);
    }

    // The picture of a raster handed out again is wanted now, if it was asked for ahead.
    void need(const Raster& raster) {
        if (_ahead.empty()) {
            return;
        }
        const auto ahead = std::ranges::find_if(
            _ahead, [&raster](const auto& job) { return job->raster.get() == &raster; });
        if (ahead == _ahead.end()) {
            return;
        }
        const std::shared_ptr<Job> job = *ahead;
        _ahead.erase(ahead);
        _pending.push_back(job);
        const std::lock_guard lock(_mutex);
        if (const auto queued = std::ranges::find(_aheadQueue, job); queued != _aheadQueue.end()) {
            _aheadQueue.erase(queued);
            _queue.push_back(job);
        }
    }

    // Lets go of all that was asked for ahead, and waits for what a thread has begun of it.
    void dropAhead() {
        std::unique_lock lock(_mutex);
        std::erase_if(_ahead, [this](const auto& job) {
            return std::ranges::find(_aheadQueue, job) != _aheadQueue.end();
        });
        _aheadQueue.clear();
        _finished.wait(lock, [this] {
            return std::ranges::all_of(_ahead, [](const auto& job) { return job->done; });
        });
        _ahead.clear();
    }

    void awaitAhead(std::chrono::microseconds most) {
        std::unique_lock lock(_mutex);
        _finished.wait_for(lock, most, [this] {
            return std::ranges::all_of(_ahead, [](const auto& job) { return job->done; });
        });
    }

    // Waits for one raster's picture, drawing it here if no thread has begun it; what went wrong
    // with it is told by finish(), with the others.
    void finish(const Raster& raster) {
        std::unique_lock lock(_mutex);
        const auto pending = std::ranges::find_if(
            _pending, [&raster](const auto& job) { return job->raster.get() == &raster; });
        if (pending == _pending.end()) {
            return;
        }
        const std::shared_ptr<Job> job = *pending;
        if (const auto queued = std::ranges::find(_queue, job); queued != _queue.end()) {
            _queue.erase(queued);
            lock.unlock();
            run(*job);
            return;
        }
        _finished.wait(lock, [&job] { return job->done; });
    }

    // Waits for every picture asked for. Pictures that could not be drawn are reported in the
    // order they were asked for, as drawing them one by one would; then the first other error is
    // thrown.
    void finish() {
        forgetAhead();
        if (_pending.empty()) {
            return;
        }
        // What no thread has begun is drawn here.
        while (const std::shared_ptr<Job> job = next(false)) {
            run(*job);
        }
        {
            std::unique_lock lock(_mutex);
            _finished.wait(lock, [this] {
                return std::ranges::all_of(_pending, [](const auto& job) { return job->done; });
            });
        }
        std::exception_ptr thrown;
        for (const std::shared_ptr<Job>& job : std::exchange(_pending, {})) {
            if (job->fault) {
                reportFault(*job->fault);
            }
            thrown = thrown ? thrown : job->thrown;
        }
        if (thrown) {
            std::rethrow_exception(thrown);
        }
    }

private:
    struct Job {
        Job(RasterPtr raster, ArtDefinition art, const Matrix& placed)
            : raster(std::move(raster)), art(std::move(art)), placed(placed) {}
        RasterPtr raster;
        ArtDefinition art;
        std::function<void(Canvas&)> draw; // in place of the art
        Matrix placed;
        std::optional<std::string> fault;
        std::exception_ptr thrown;
        bool done = false; // guarded by _mutex
    };

    void add(std::shared_ptr<Job> job, bool ahead) {
        (ahead ? _ahead : _pending).push_back(job);
        {
            const std::lock_guard lock(_mutex);
            (ahead ? _aheadQueue : _queue).push_back(std::move(job));
        }
        _wake.notify_one();
    }

    // The next picture that no thread has begun, if any; a thread waits for one. Pictures wanted
    // now come first, and those asked for ahead only to threads.
    std::shared_ptr<Job> next(bool wait) {
        std::unique_lock lock(_mutex);
        while (wait && !_stopping && _queue.empty() && _aheadQueue.empty()) {
            _wake.wait(lock);
        }
        std::deque<std::shared_ptr<Job>>& queue = _queue.empty() && wait ? _aheadQueue : _queue;
        if (queue.empty()) {
            return nullptr;
        }
        std::shared_ptr<Job> job = std::move(queue.front());
        queue.pop_front();
        return job;
    }

    // Lets go of the pictures asked for ahead that are drawn, or that nothing can ask for again
    // since the cache has dropped them, which are then not drawn. One that could not be drawn is
    // kept, to be told of when it is needed.
    void forgetAhead() {
        if (_ahead.empty()) {
            return;
        }
        const auto unheld = [](const auto& job) { return job->raster.use_count() == 1; };
        const std::lock_guard lock(_mutex);
        std::erase_if(_aheadQueue, unheld);
        std::erase_if(_ahead, [&unheld](const auto& job) {
            return unheld(job) || (job->done && !job->fault && !job->thrown);
        });
    }

    // What parsing frees stays in the arenas of the threads that drew, and a large block once
    // freed raises the size from which blocks are mapped on their own, so that later rasters and
    // parses stay in the arenas too. Fixed thresholds hand large blocks and an arena's free top
    // back as they are freed, so that drawing beside the main thread keeps no more than drawing
    // on it. Trimming every arena instead would lock each in turn, and hold up the drawing
    // thread's own allocations for as long.
    static void keepArenasSmall() {
#if defined(GLYPHORA_GLIBC_ARENAS)
        constexpr int mappedFrom = 256 << 10;
        constexpr int freeTopKept = 1 << 20;
        mallopt(M_MMAP_THRESHOLD, mappedFrom);
        mallopt(M_TRIM_THRESHOLD, freeTopKept);
#endif
    }

    void run(Job& job) {
        try {
            // The raster is the job's alone until it is done.
            Canvas canvas(const_cast<Raster&>(*job.raster));
            canvas.transform(job.placed);
            if (job.draw) {
                job.draw(canvas);
            } else {
                job.fault = tryDrawArt(canvas, job.art);
            }
        } catch (...) {
            job.thrown = std::current_exception();
        }
        {
            const std::lock_guard lock(_mutex);
            job.done = true;
        }
        _finished.notify_all();
    }

    void work() {
        while (const std::shared_ptr<Job> job = next(true)) {
            run(*job);
        }
    }

    void stop() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
        _threads.clear();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::deque<std::shared_ptr<Job>> _queue;      // not yet begun
    std::deque<std::shared_ptr<Job>> _aheadQueue; // asked for ahead, not yet begun
    // Not yet finished, and what was asked for ahead and not yet needed; of the drawing thread
    // alone.
    std::vector<std::shared_ptr<Job>> _pending;
    std::vector<std::shared_ptr<Job>> _ahead;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

// A core is left to the drawing thread; more threads than these seldom find work in one frame.
int defaultPainterThreads() {
    constexpr int most = 4;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, most);
}

ArtPainters& artPainters() {
    static ArtPainters painters(defaultPainterThreads());
    return painters;
}

void drawArt(Canvas& canvas, const ArtDefinition& art) {
    if (const std::optional<std::string> fault = tryDrawArt(canvas, art)) {
        reportFault(*fault);
    }
}

void traceRoundedRect(cairo_t* cairo, const Rect& area, double radius) {
    radius = std::min({radius, area.width / 2, area.height / 2});
    const Rect inner = area.grown(-radius);
    cairo_arc(cairo, inner.right(), inner.bottom(), radius, 0, pi / 2);
    cairo_arc(cairo, inner.x, inner.bottom(), radius, pi / 2, pi);
    cairo_arc(cairo, inner.x, inner.y, radius, pi, pi * 3 / 2);
    cairo_arc(cairo, inner.right(), inner.y, radius, pi * 3 / 2, pi * 2);
}

void drawFigure(Canvas& canvas, const Shape::Figure& figure) {
    cairo_t* cairo = canvas.cairo();
    const Rect& area = figure.area;
    if (figure.kind == Shape::Figure::Kind::Stroke) {
        canvas.stroke(figure.points, figure.size, figure.color);
        return;
    }
    if (area.empty()) {
        return;
    }
    if (figure.kind == Shape::Figure::Kind::Ellipse) {
        cairo_save(cairo);
        canvas.transform({area.width / 2, 0, 0, area.height / 2, area.centre().x, area.centre().y});
        cairo_arc(cairo, 0, 0, 1, 0, 2 * pi);
        cairo_restore(cairo);
    } else {
        traceRoundedRect(cairo, area, figure.size);
    }
    canvas.setColor(figure.color);
    cairo_fill(cairo);
}

bool showsCaret(const TextField& field) {
    constexpr int blinkMilliseconds = 600;
    return field.focused() && milliseconds() / blinkMilliseconds % 2 == 0;
}

void fillText(Canvas& canvas, const TextLayout& layout, const TextStyle& style, const Rect& box);

void drawText(Canvas& canvas, const TextField& field) {
    cairo_t* cairo = canvas.cairo();
    const TextStyle& style = field.style();
    const TextLayout layout(field.text() + field.composition(), style, field.wrapWidth());
    const double pen = style.size / 16;
    Rect box = field.box();
    if (field.editable()) {
        // Text that is too long for the field scrolls, so that its end stays in view.
        const Rect window = box.grown(pen);
        cairo_rectangle(cairo, window.x, window.y - style.size, window.width,
                        window.height + 2 * style.size);
        cairo_clip(cairo);
        box.x -= std::max(layout.lastLine(box).right() - box.right(), 0.0);
    }

    fillText(canvas, layout, style, box);

    const Rect last = layout.lastLine(box);
    if (!field.composition().empty()) {
        const double width = TextLayout(field.composition(), style, {}).width();
        canvas.fill({last.right() - width, last.bottom(), width, pen}, style.color);
    }
    if (showsCaret(field)) {
        canvas.fill({last.right(), last.y, pen, last.height}, style.color);
    }
}

void fillText(Canvas& canvas, const TextLayout& layout, const TextStyle& style, const Rect& box) {
    cairo_t* cairo = canvas.cairo();
    layout.trace(cairo, box);
    // The Chinese font has no bold of its own.
    const double thickening = style.bold ? style.size * 0.025 : 0;
    if (style.outline > 0) {
        canvas.setColor(style.outlineColor);
        cairo_set_line_width(cairo, 2 * style.outline + thickening);
        cairo_stroke_preserve(cairo);
    }
    canvas.setColor(style.color);
    if (style.bold) {
        cairo_set_line_width(cairo, thickening);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
}

Fingerprint fingerprintOf(const TextField& field) {
    const TextStyle& style = field.style();
    return Fingerprint().add(field.text(), field.composition(), field.wrapWidth().value_or(0),
                             field.editable(), showsCaret(field), style.size, style.color,
                             static_cast<int>(style.align), style.bold, style.outlineColor,
                             style.outline, style.leading);
}

// A large picture is stretched to fill its last pixel, so that no seam shows beside it.
double fitted(double length, int pixels, double density) {
    return pixels > 256 ? pixels / length : density;
}

// A clear raster for ink within `bounds`, and the placing of the ink on it.
Raster blankFor(const Rect& bounds, double density) {
    const Rect size = Rect{0, 0, bounds.width * density, bounds.height * density}.roundedOut();
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

Matrix placing(const Raster& raster, const Rect& bounds, double density) {
    return Matrix::scaling(fitted(bounds.width, raster.width(), density),
                           fitted(bounds.height, raster.height(), density)) *
           Matrix::translation(bounds.origin() * -1);
}

// Art is drawn on the painting threads into a raster that the cache holds from the start.
RasterPtr paintArt(const ArtDefinition& art, double density, RasterCache& cache, bool ahead) {
    ArtPainters& painters = artPainters();
    const Rect& bounds = art.bounds;
    bool made = false;
    RasterPtr raster = cache.get(Fingerprint().add(art.file).add(bounds, density),
                                 RasterCache::Keep::WhileThereIsRoom, [&] {
                                     made = true;
                                     return blankFor(bounds, density);
                                 });
    if (!made) {
        if (!ahead) {
            painters.need(*raster);
        }
    } else if (painters.threads() == 0) {
        Canvas canvas(const_cast<Raster&>(*raster));
        canvas.transform(placing(*raster, bounds, density));
        drawArt(canvas, art);
    } else {
        painters.add(raster, art, placing(*raster, bounds, density), ahead);
    }
    return raster;
}

} // namespace

void drawSvg(std::string_view document, Canvas& canvas, const Rect& bounds) {
    GError* error = nullptr;
    // Read from memory, a document cannot refer to any other file.
    if (RsvgHandle* handle = rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(document.data()), document.size(), &error)) {
        const RsvgRectangle viewport{bounds.x, bounds.y, bounds.width, bounds.height};
        rsvg_handle_render_document(handle, canvas.cairo(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message.substr(0, message.find('\n')));
    }
}

void finishPainting() {
    artPainters().finish();
}

void finishPainting(const Raster& raster) {
    artPainters().finish(raster);
}

void awaitPaintingAhead(std::chrono::microseconds most) {
    artPainters().awaitAhead(most);
}

int paintingThreads() {
    return artPainters().threads();
}

void setPaintingThreads(int count) {
    artPainters().setThreads(count);
}

Rect inkBounds(const Node& leaf) {
    if (leaf.leaf() == Node::Leaf::Text) {
        const auto* field = static_cast<const TextField*>(&leaf);
        // Tone marks and tails stand out of the line.
        return field->box().grown(field->style().outline + field->style().size * 0.3).roundedOut();
    }
    // Ink that grows keeps its place on the pixel grid.
    return leaf.leaf() == Node::Leaf::Art ? leaf.localBounds() : leaf.localBounds().roundedOut();
}

RasterPtr paintArtAhead(const ArtDefinition& art, double density, RasterCache& cache) {
    if (paintingThreads() == 0 || art.bounds.empty()) {
        return nullptr;
    }
    return paintArt(art, density, cache, true);
}

RasterPtr paintTextAhead(const TextField& field, double density, RasterCache& cache) {
    if (paintingThreads() == 0 || field.editable()) {
        return nullptr;
    }
    const Rect bounds = inkBounds(field);
    bool made = false;
    RasterPtr raster = cache.get(fingerprintOf(field).add(bounds, density),
                                 RasterCache::Keep::WhileThereIsRoom, [&] {
                                     made = true;
                                     return blankFor(bounds, density);
                                 });
    if (made) {
        artPainters().addText(
            raster,
            [text = field.text(), style = field.style(), wrap = field.wrapWidth(),
             box = field.box()](Canvas& canvas) {
                fillText(canvas, TextLayout(text, style, wrap), style, box);
            },
            placing(*raster, bounds, density));
    }
    return raster;
}

void dropPaintingAhead() {
    artPainters().dropAhead();
}

RasterPtr paintLeaf(const Node& leaf, double density, RasterCache& cache) {
    using Keep = RasterCache::Keep;
    const Rect bounds = inkBounds(leaf);
    const auto cached = [&](Fingerprint key, Keep keep, const auto& draw) {
        return cache.get(key.add(bounds, density), keep, [&] {
            Raster raster = blankFor(bounds, density);
            Canvas canvas(raster);
            canvas.transform(placing(raster, bounds, density));
            draw(canvas);
            return raster;
        });
    };

    if (leaf.leaf() == Node::Leaf::Art) {
        return paintArt(static_cast<const Art&>(leaf).definition(), density, cache, false);
    }
    if (leaf.leaf() == Node::Leaf::Text) {
        const auto& field = static_cast<const TextField&>(leaf);
        bool made = false;
        RasterPtr raster =
            cached(fingerprintOf(field), Keep::WhileThereIsRoom, [&](Canvas& canvas) {
                made = true;
                drawText(canvas, field);
            });
        if (!made) {
            artPainters().need(*raster); // it may have been asked for ahead
        }
        return raster;
    }
    if (leaf.leaf() == Node::Leaf::Line) {
        const auto& line = static_cast<const Line&>(leaf);
        const LineDefinition& pen = line.definition();
        const std::vector<Point> points = line.drawnPoints();
        Fingerprint key = Fingerprint().add(pen.width, pen.color);
        for (const Point point : points) {
            key.add(point.x, point.y);
        }
        return cached(key, Keep::WhileShown,
                      [&](Canvas& canvas) { canvas.stroke(points, pen.width, pen.color); });
    }
    const auto& shape = dynamic_cast<const Shape&>(leaf);
    return cached(Fingerprint().add(shape.revision()), Keep::WhileShown, [&](Canvas& canvas) {
        for (const Shape::Figure& figure : shape.figures()) {
            drawFigure(canvas, figure);
        }
    });
}

} // namespace engine
