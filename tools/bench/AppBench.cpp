#include "bench/AppBench.h"

#include "bench/Measure.h"
#include "bench/Tour.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Load.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/render/LeafPainter.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace bench {

namespace {

constexpr int width = 1364;
constexpr int height = 768;
// A frame lasts 40 ms: a longer tick drops one.
constexpr double slowestTick = 40;

// The tick in which scene files arrived: a picture book's pages come together.
struct Arrival {
    std::string path; // the first of them
    std::size_t files;
    double milliseconds;
};

// Where a slow tick's time went, to show what to look at.
struct Timed {
    std::string what; // the app's state, or the first scene file that arrived
    double wall = 0;
    double ticking = 0; // of the drawing thread's CPU
    double drawing = 0;
    double wallTicking = 0;
    double otherThreads = 0; // the CPU of the process's other threads
    double waitingToRun = 0; // the drawing thread's, ready but with no CPU
    Waits waits;             // the drawing thread's
    double stolen = 0;       // from the drawing thread's CPU, by the host of this machine
};

// The few slowest of many.
class Slowest {
public:
    void add(Timed timed) {
        _kept.insert(std::ranges::upper_bound(_kept, timed.wall, std::greater{}, &Timed::wall),
                     std::move(timed));
        if (_kept.size() > kept) {
            _kept.pop_back();
        }
    }
    void print(const std::string& title) const {
        fmt::print("      the slowest {} by the wall:\n", title);
        for (const Timed& timed : _kept) {
            fmt::print("        {:>8} in {}: {} ticking and {} drawing on the thread's CPU; {} "
                       "ticking by the wall; {} waiting for a CPU, {} kept from the machine by its "
                       "host and {} asleep ({} times; {} page faults, {} from a disk); {} on other "
                       "threads\n",
                       milliseconds(timed.wall), timed.what, milliseconds(timed.ticking),
                       milliseconds(timed.drawing), milliseconds(timed.wallTicking),
                       milliseconds(timed.waitingToRun), milliseconds(timed.stolen),
                       milliseconds(std::max(timed.wall - timed.ticking - timed.drawing -
                                                 timed.waitingToRun - timed.stolen,
                                             0.0)),
                       timed.waits.sleeps, timed.waits.faults + timed.waits.faultsFromDisk,
                       timed.waits.faultsFromDisk, milliseconds(timed.otherThreads));
        }
    }
    void clear() { _kept.clear(); }

private:
    static constexpr std::size_t kept = 5;
    std::vector<Timed> _kept;
};

// Ticks over the budget, by the state of the app in which they came.
struct Slow {
    int count = 0;
    double ticking = 0;
    double drawing = 0;
};

// A scene file's name with its own folder, without its kind: "course1/Game".
std::string sceneName(const std::string& path) {
    std::string name = path.substr(0, path.rfind('.'));
    const std::size_t slash = name.rfind('/');
    const std::size_t folder =
        slash == 0 || slash == std::string::npos ? std::string::npos : name.rfind('/', slash - 1);
    return folder == std::string::npos ? name : name.substr(folder + 1);
}

// The app, each of whose ticks is drawn, timed and heard.
class TimedApp {
public:
    // Ticks longer than `slowAfter` milliseconds are counted by state.
    TimedApp(const std::string& contentFolder, int pixelWidth, int pixelHeight, double slowAfter)
        : _slowAfter(slowAfter) {
        drive::Driver::Options options;
        options.contentFolder = contentFolder;
        options.width = pixelWidth;
        options.height = pixelHeight;
        options.host.speaker = &_mixer;
        options.runTick = [this](const engine::Callback& tick) { run(tick); };
        _arrivals =
            engine::onSceneArrival([this](const std::string& path) { _arrived.push_back(path); });
        _driver.emplace(std::move(options));
    }

    drive::Driver& driver() { return *_driver; }
    // Of the thread's CPU time, and of the wall's.
    const Samples& ticks() const { return _ticks; }
    const Samples& wallTicks() const { return _wallTicks; }
    // Of the hit test of a press, as the screen stands after a tick, and of what shapes add to
    // the same test by rectangles.
    const Samples& hitTests() const { return _hitTests; }
    const Samples& addedByShapes() const { return _addedByShapes; }
    const std::map<std::string, Slow>& slow() const { return _slow; }
    const std::vector<Arrival>& arrivals() const { return _arrivalTimes; }
    const Slowest& slowestTicks() const { return _slowestTicks; }
    const Slowest& slowestArrivals() const { return _slowestArrivals; }
    double drawnPixels() const { return _drawnPixels; }
    // While it is not timing, it keeps nothing, so that its own samples do not count as the app's
    // growth.
    void setTiming(bool timing) { _timing = timing; }
    // Hit tests are timed on some ticks, outside the ticks' own times.
    void setTimingHitTests(bool timing) { _timingHitTests = timing; }
    void forget() {
        _ticks = {};
        _wallTicks = {};
        _hitTests = {};
        _addedByShapes = {};
        _slow.clear();
        _arrivalTimes.clear();
        _slowestTicks.clear();
        _slowestArrivals.clear();
        _drawnPixels = 0;
    }

private:
    void run(const engine::Callback& tick) {
        // A window waits for its next tick what is left of a tick's time, and the painting threads
        // go on meanwhile with what was asked of them ahead.
        engine::awaitPaintingAhead(std::chrono::microseconds(
            static_cast<long>(std::max(engine::tickMilliseconds - _lastWall, 0.0) * 1000)));
        if (!_arrived.empty()) {
            _scene = sceneName(_arrived.back());
        }
        _arrived.clear();
        const std::vector<double> stolen = _timing ? stolenMilliseconds() : std::vector<double>{};
        const int cpu = currentCpu();
        const double wall = wallMilliseconds();
        const double process = cpuMilliseconds();
        const double start = threadMilliseconds();
        const double queued = runQueueMilliseconds();
        const Waits waits = threadWaits();
        tick();
        const double ticked = threadMilliseconds();
        const double wallTicked = wallMilliseconds();
        for (const engine::Rect& rect : _driver->runtime().renderer().draw()) {
            _drawnPixels += rect.width * rect.height;
        }
        const double time = threadMilliseconds() - start;
        _lastWall = wallMilliseconds() - wall;
        if (_timing) {
            const double wallTime = wallMilliseconds() - wall;
            Timed timed{_arrived.empty() ? _driver->state() : _arrived.front(),
                        wallTime,
                        ticked - start,
                        time - (ticked - start),
                        wallTicked - wall,
                        cpuMilliseconds() - process - time,
                        runQueueMilliseconds() - queued,
                        threadWaits() - waits};
            timed.stolen = stolenSince(stolen, cpu);
            keep(time, wallTime, ticked - start);
            (_arrived.empty() ? _slowestTicks : _slowestArrivals).add(std::move(timed));
        }
        if (_timingHitTests && ++_hitTestTicks % hitTestEvery == 0) {
            timeHitTests();
        }
        // What the sound card would ask for in a tick.
        _mixer.mix(_sound);
    }

    // What the host took from the CPUs that this thread ran on, at the start and now.
    static double stolenSince(const std::vector<double>& before, int startCpu) {
        const std::vector<double> now = stolenMilliseconds();
        double most = 0;
        for (const int cpu : {startCpu, currentCpu()}) {
            const auto at = static_cast<std::size_t>(cpu);
            if (cpu >= 0 && at < before.size() && at < now.size()) {
                most = std::max(most, now[at] - before[at]);
            }
        }
        return most;
    }

    // Presses over the whole window, and where the finger is.
    void timeHitTests() {
        engine::Stage& stage = _driver->runtime().stage();
        constexpr int columns = 6;
        constexpr int rows = 4;
        const engine::Rect window{-170, 0, 1364, 768};
        for (int cell = 0; cell <= columns * rows; ++cell) {
            const engine::Point point =
                cell == columns * rows
                    ? stage.pointer()
                    : engine::Point{window.x + window.width * (cell % columns + 0.5) / columns,
                                    window.y + window.height * (cell / columns + 0.5) / rows};
            // In turns first, so that neither always finds the other's work in the caches.
            double byShape = 0;
            double byRectangle = 0;
            for (int turn = 0; turn < 2; ++turn) {
                const double start = threadMilliseconds();
                if ((turn + cell) % 2 == 0) {
                    stage.targetAt(point);
                    byShape = threadMilliseconds() - start;
                } else {
                    stage.targetByRectangleAt(point);
                    byRectangle = threadMilliseconds() - start;
                }
            }
            _hitTests.add(byShape);
            _addedByShapes.add(byShape - byRectangle);
        }
    }

    void keep(double time, double wallTime, double ticking) {
        if (!_arrived.empty()) {
            // What a child waits for: pictures are drawn on other threads too.
            _arrivalTimes.push_back({_arrived.front(), _arrived.size(), wallTime});
            return;
        }
        _ticks.add(time);
        _wallTicks.add(wallTime);
        if (time > _slowAfter) {
            Slow& slow = _slow[_driver->state() + ", after " + _scene];
            ++slow.count;
            slow.ticking += ticking;
            slow.drawing += time - ticking;
        }
    }

    engine::Mixer _mixer;
    std::vector<float> _sound = std::vector<float>(static_cast<std::size_t>(
        engine::Mixer::rate * engine::Mixer::channels / engine::frameRate));
    double _slowAfter;
    double _lastWall = 0; // of the last tick
    static constexpr int hitTestEvery = 5;
    bool _timing = true;
    bool _timingHitTests = false;
    int _hitTestTicks = 0;
    Samples _ticks;
    Samples _wallTicks;
    Samples _hitTests;
    Samples _addedByShapes;
    std::map<std::string, Slow> _slow;
    std::vector<Arrival> _arrivalTimes;
    Slowest _slowestTicks;
    Slowest _slowestArrivals;
    std::vector<std::string> _arrived;
    std::string _scene = "nothing"; // the last scene file to arrive
    double _drawnPixels = 0;
    engine::Connection _arrivals;
    std::optional<drive::Driver> _driver;
};

bool isPage(const std::string& path) {
    return path.find("PictureBookPage") != std::string::npos;
}

bool showsAnything(const engine::Renderer& renderer) {
    const std::uint32_t* pixels = renderer.pixels();
    const std::uint32_t* end = pixels + std::ptrdiff_t{renderer.width()} * renderer.height();
    return std::any_of(pixels, end, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
}

// The slowest arrival of each kind.
bool reportArrivals(const std::vector<Arrival>& arrivals) {
    bool met = true;
    for (const bool pages : {false, true}) {
        Arrival worst{"none", 0, 0};
        std::size_t count = 0;
        for (const Arrival& arrival : arrivals) {
            if (isPage(arrival.path) == pages) {
                ++count;
                worst = arrival.milliseconds > worst.milliseconds ? arrival : worst;
            }
        }
        const double budget = pages ? 250 : 80;
        report(pages ? fmt::format("a picture book's pages arriving ({} books, by the wall), the "
                                   "slowest: {} "
                                   "files from {}",
                                   count, worst.files, worst.path)
                     : fmt::format("a scene arriving ({} of them, by the wall), the slowest: {}",
                                   count, worst.path),
               milliseconds(worst.milliseconds), fmt::format("{:.0f} ms", budget),
               worst.milliseconds < budget);
        met = met && worst.milliseconds < budget;
    }
    return met;
}

bool reportTicks(const TimedApp& app, int pixelWidth, int pixelHeight, double budget) {
    const double p99 = app.ticks().percentile(0.99);
    // What a child waits for: pictures are drawn on other threads too.
    const double slowest = app.wallTicks().max();
    report(
        fmt::format("a tick with its drawing at {}x{}, 99th percentile", pixelWidth, pixelHeight),
        milliseconds(p99), fmt::format("{:g} ms", budget), p99 < budget);
    report(fmt::format("the slowest tick at {}x{} by the wall: no dropped frame", pixelWidth,
                       pixelHeight),
           milliseconds(slowest), fmt::format("{:.0f} ms", slowestTick), slowest < slowestTick);
    fmt::print("      ({} ticks of the drawing thread's CPU time: median {}, slowest {}; of wall "
               "time: 99th percentile {})\n",
               app.ticks().size(), milliseconds(app.ticks().percentile(0.5)),
               milliseconds(app.ticks().max()), milliseconds(app.wallTicks().percentile(0.99)));
    // Where the ticks over the budget came from, the most first: the 99th percentile falls
    // below the budget once fewer than a hundredth of the ticks are over it.
    std::vector<std::pair<std::string, Slow>> slow(app.slow().begin(), app.slow().end());
    std::ranges::stable_sort(slow, std::greater{},
                             [](const auto& where) { return where.second.count; });
    int over = 0;
    for (const auto& where : slow) {
        over += where.second.count;
    }
    fmt::print("      {} ticks over the budget, of {} allowed:\n", over, app.ticks().size() / 100);
    constexpr std::size_t shown = 12;
    int rest = 0;
    for (std::size_t place = 0; place < slow.size(); ++place) {
        const auto& [where, ticks] = slow[place];
        if (place >= shown) {
            rest += ticks.count;
            continue;
        }
        fmt::print("        {:>4} in {}: {} ticking and {} drawing\n", ticks.count, where,
                   milliseconds(ticks.ticking / ticks.count),
                   milliseconds(ticks.drawing / ticks.count));
    }
    if (rest > 0) {
        fmt::print("        {:>4} in {} other places\n", rest, slow.size() - shown);
    }
    app.slowestTicks().print("ticks");
    return p99 < budget && slowest < slowestTick;
}

// What a press's hit test by shape takes beyond the same test by rectangles, timed one after the
// other at the same point of the same screen.
bool reportHitTests(const TimedApp& app) {
    constexpr double budget = 0.05;
    const Samples& added = app.addedByShapes();
    const double p99 = added.percentile(0.99);
    report("what shapes add to the hit test of a press, 99th percentile",
           fmt::format("{:.4f} ms", p99), "0.05 ms", p99 < budget);
    fmt::print("      ({} presses over every screen: added median {:.4f} ms, slowest {}; the whole "
               "test by shape: median {:.4f} ms, 99th percentile {:.4f} ms)\n",
               added.size(), added.percentile(0.5), milliseconds(added.max()),
               app.hitTests().percentile(0.5), app.hitTests().percentile(0.99));
    return p99 < budget;
}

} // namespace

bool measureApp(const AppOptions& options) {
    bool met = true;
    fmt::print("The app, headless, every tick drawn at {}x{}:\n", width, height);
    {
        TimedApp app(options.contentFolder, width, height, 2.5);
        drive::Driver& driver = app.driver();

        int ticks = 0;
        while (!showsAnything(driver.runtime().renderer()) && ticks < 250) {
            driver.tick();
            ++ticks;
        }
        const double work = wallMilliseconds() - options.startMilliseconds;
        // A window waits a tick's time before each tick after the first.
        const double launch = work + (ticks - 1) * engine::tickMilliseconds;
        report(fmt::format("launch to first picture ({:.0f} ms of work, {} ticks)", work, ticks),
               fmt::format("{:.3f} s", launch / 1000), "0.15 s", launch < 150);
        met = met && launch < 150;

        double start = wallMilliseconds();
        app.setTimingHitTests(true);
        playRound(driver);
        app.setTimingHitTests(false);
        fmt::print("      (a round of every screen: {} ticks, {:.1f} s)\n",
                   app.ticks().size() + app.arrivals().size(), (wallMilliseconds() - start) / 1000);
        met = reportTicks(app, width, height, 2.5) && met;
        met = reportArrivals(app.arrivals()) && met;
        app.slowestArrivals().print("arrivals");
        met = reportHitTests(app) && met;

        // The course menu, with its music, once whatever came in with it has settled.
        driver.tick(250);
        app.forget();
        const double cpuStart = cpuMilliseconds();
        constexpr int stillTicks = 500;
        driver.tick(stillTicks);
        const double share =
            (cpuMilliseconds() - cpuStart) / (stillTicks * engine::tickMilliseconds) * 100;
        const std::vector<std::string> sounds = driver.playingSounds();
        report(fmt::format("CPU on the course menu, sounding {}, {:.0f} pixels drawn",
                           sounds.empty() ? "nothing" : sounds.front(), app.drawnPixels()),
               fmt::format("{:.2f} %", share), "1.5 %", share < 1.5);
        met = met && share < 1.5;

        const double peak = peakResidentMegabytes();
        report("peak resident memory over every screen", fmt::format("{:.1f} MB", peak), "120 MB",
               peak < 120);
        met = met && peak < 120;

        const engine::Renderer& renderer = driver.runtime().renderer();
        const auto cached = [&] { return static_cast<double>(renderer.cachedBytes()) / (1 << 20); };
        app.setTiming(false);
        app.forget();
        releaseFreeMemory();
        const double before = residentMegabytes();
        const double cachedBefore = cached();
        fmt::print("      (after the first round: {:.1f} MB resident, {:.1f} MB allocated)\n",
                   before, heapMegabytes());
        for (int round = 1; round <= options.rounds; ++round) {
            start = wallMilliseconds();
            playRound(driver);
            releaseFreeMemory();
            fmt::print("      (round {} of {}: {:.1f} s, {:.1f} MB resident, {:.1f} MB allocated, "
                       "{:.1f} MB of it cached rasters)\n",
                       round, options.rounds, (wallMilliseconds() - start) / 1000,
                       residentMegabytes(), heapMegabytes(), cached());
            std::fflush(stdout);
        }
        const double growth = residentMegabytes() - before;
        // The cache of rasters may fill up to its limit, and no further.
        const double cacheGrowth = cached() - cachedBefore;
        report(fmt::format("growth over {} more rounds of every screen, of which cached rasters "
                           "{:.1f} MB (their limit: {:.0f} MB)",
                           options.rounds, cacheGrowth,
                           static_cast<double>(renderer.cacheLimit()) / (1 << 20)),
               fmt::format("{:.1f} MB", growth), "5 MB", growth < 5);
        met = met && growth < 5;
        for (const std::string& error : driver.takeErrors()) {
            fmt::print("      uncaught error: {}\n", error);
            met = false;
        }
        for (const std::string& fault : driver.takeFaults()) {
            fmt::print("      fault: {}\n", fault);
            met = false;
        }
    }
    {
        TimedApp app(options.contentFolder, width * 2, height * 2, 7.5);
        playRound(app.driver());
        met = reportTicks(app, width * 2, height * 2, 7.5) && met;
    }
    return met;
}

} // namespace bench
