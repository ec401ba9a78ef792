#include "bench/AppBench.h"

#include "bench/Measure.h"
#include "bench/Tour.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Load.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace bench {

namespace {

constexpr int width = 1364;
constexpr int height = 768;

struct Arrival {
    std::string path;
    double milliseconds;
};

// The app, each of whose ticks is drawn, timed and heard.
class TimedApp {
public:
    TimedApp(const std::string& contentFolder, int pixelWidth, int pixelHeight) {
        drive::Driver::Options options;
        options.contentFolder = contentFolder;
        options.width = pixelWidth;
        options.height = pixelHeight;
        options.host.speaker = &_mixer;
        options.runTick = [this](const engine::Callback& tick) { run(tick); };
        _arrivals = engine::onSceneArrival([this](const std::string& path) { _arrived = path; });
        _driver.emplace(std::move(options));
    }

    drive::Driver& driver() { return *_driver; }
    Samples& ticks() { return _ticks; }
    const std::vector<Arrival>& arrivals() const { return _arrivalTimes; }
    double drawnPixels() const { return _drawnPixels; }
    void forget() {
        _ticks = {};
        _arrivalTimes.clear();
        _drawnPixels = 0;
    }

private:
    void run(const engine::Callback& tick) {
        _arrived.clear();
        const double start = wallMilliseconds();
        tick();
        const double ticked = wallMilliseconds();
        for (const engine::Rect& rect : _driver->runtime().renderer().draw()) {
            _drawnPixels += rect.width * rect.height;
        }
        const double time = wallMilliseconds() - start;
        if (_arrived.empty()) {
            _ticks.add(time);
            if (time > 4) {
                Slow& slow = _slow[_driver->state()];
                ++slow.count;
                slow.ticking += ticked - start;
                slow.drawing += time - (ticked - start);
            }
        } else {
            _arrivalTimes.push_back({_arrived, time});
        }
        // What the sound card would ask for in a tick.
        _mixer.mix(_sound);
    }

    engine::Mixer _mixer;
    std::vector<float> _sound = std::vector<float>(static_cast<std::size_t>(
        engine::Mixer::rate * engine::Mixer::channels / engine::frameRate));
    Samples _ticks;
    std::vector<Arrival> _arrivalTimes;
    std::string _arrived;
    double _drawnPixels = 0;
    engine::Connection _arrivals;

public:
    struct Slow {
        int count = 0;
        double ticking = 0;
        double drawing = 0;
    };
    std::map<std::string, Slow> _slow;

private:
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
        Arrival worst{"none", 0};
        std::size_t count = 0;
        for (const Arrival& arrival : arrivals) {
            if (isPage(arrival.path) == pages) {
                ++count;
                worst = arrival.milliseconds > worst.milliseconds ? arrival : worst;
            }
        }
        const double budget = pages ? 250 : 100;
        report(fmt::format("{} ({} of them), the slowest: {}",
                           pages ? "a picture book's page arriving" : "a scene arriving", count,
                           worst.path),
               milliseconds(worst.milliseconds), fmt::format("{:.0f} ms", budget),
               worst.milliseconds < budget);
        met = met && worst.milliseconds < budget;
    }
    return met;
}

bool reportTicks(const Samples& ticks, int pixelWidth, int pixelHeight, double budget) {
    const double p99 = ticks.percentile(0.99);
    report(
        fmt::format("a tick with its drawing at {}x{}, 99th percentile", pixelWidth, pixelHeight),
        milliseconds(p99), fmt::format("{:.0f} ms", budget), p99 < budget);
    fmt::print("      ({} ticks; median {}, slowest {})\n", ticks.size(),
               milliseconds(ticks.percentile(0.5)), milliseconds(ticks.max()));
    return p99 < budget;
}

} // namespace

bool measureApp(const AppOptions& options) {
    bool met = true;
    fmt::print("The app, headless, every tick drawn at {}x{}:\n", width, height);
    {
        TimedApp app(options.contentFolder, width, height);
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
               fmt::format("{:.3f} s", launch / 1000), "0.45 s", launch < 450);
        met = met && launch < 450;

        double start = wallMilliseconds();
        playRound(driver);
        fmt::print("      (a round of every screen: {} ticks, {:.1f} s)\n",
                   app.ticks().size() + app.arrivals().size(), (wallMilliseconds() - start) / 1000);
        met = reportTicks(app.ticks(), width, height, 4) && met;
        for (const auto& [state, slow] : app._slow) {
            fmt::print("      slow in {}: {} ticks, {:.1f} ms ticking, {:.1f} ms drawing\n", state,
                       slow.count, slow.ticking / slow.count, slow.drawing / slow.count);
        }
        met = reportArrivals(app.arrivals()) && met;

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
               fmt::format("{:.2f} %", share), "3 %", share < 3);
        met = met && share < 3;

        const double peak = peakResidentMegabytes();
        report("peak resident memory over every screen", fmt::format("{:.1f} MB", peak), "120 MB",
               peak < 120);
        met = met && peak < 120;

        releaseFreeMemory();
        const double before = residentMegabytes();
        for (int round = 1; round <= options.rounds; ++round) {
            start = wallMilliseconds();
            playRound(driver);
            releaseFreeMemory();
            fmt::print("      (round {} of {}: {:.1f} s, {:.1f} MB resident)\n", round,
                       options.rounds, (wallMilliseconds() - start) / 1000, residentMegabytes());
            std::fflush(stdout);
        }
        const double growth = residentMegabytes() - before;
        report(fmt::format("growth over {} more rounds of every screen", options.rounds),
               fmt::format("{:.1f} MB", growth), "5 MB", growth < 5);
        met = met && growth < 5;
        for (const std::string& error : driver.takeErrors()) {
            fmt::print("      uncaught error: {}\n", error);
            met = false;
        }
    }
    {
        TimedApp app(options.contentFolder, width * 2, height * 2);
        playRound(app.driver());
        met = reportTicks(app.ticks(), width * 2, height * 2, 16) && met;
    }
    return met;
}

} // namespace bench
