#include "engine/host/WindowHost.h"

#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/host/sdl/AudioDevice.h"
#include "engine/host/sdl/Input.h"
#include "engine/host/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace {

// After a longer stall the app carries on from where it was, instead of racing.
constexpr int mostTicksBehind = 5;
// A mouse can report far more often than a screen can show.
constexpr int millisecondsBetweenDraws = 8;

std::int64_t uptime() {
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

// Sleeps until something happens or the time has come, and says whether what happened should be
// drawn at once.
bool handleEvents(sdl::Input& input, std::int64_t until) {
    SDL_Event event;
    const auto patience = static_cast<int>(std::max<std::int64_t>(until - uptime(), 0));
    if (!SDL_WaitEventTimeout(&event, patience)) {
        return false;
    }
    bool shows = false;
    do {
        bool showsThis = true; // also what a failed handler did half
        guarded([&] { showsThis = input.handle(event); });
        shows = shows || showsThis;
    } while (!host().exited() && SDL_PollEvent(&event));
    return shows;
}

} // namespace

WindowHost::WindowHost(Options options) : _options(std::move(options)) {
    // SDL takes the class from these, and else from the program's file name. One set by the user
    // stands.
    if (!_options.className.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", _options.className.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", _options.className.c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, _options.title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _audio = std::make_unique<sdl::AudioDevice>();
}

WindowHost::~WindowHost() {
    _audio.reset();
    SDL_Quit();
}

std::string WindowHost::defaultDataFolder(const std::string& appName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", appName.c_str()),
                                                            SDL_free);
    if (!folder) {
        throw std::runtime_error(std::string("there is no data folder: ") + SDL_GetError());
    }
    return folder.get();
}

void WindowHost::run(Runtime& runtime) {
    sdl::Window window({.title = _options.title,
                        .windowed = _options.windowed,
                        .width = _options.width,
                        .height = _options.height},
                       runtime.renderer());
    window.showIcon(_options.icon);
    sdl::Input input(runtime.stage(), window);
    keepAwake(_awake); // It has no effect until there is a window.

    std::int64_t nextTick = uptime();
    std::int64_t nextDraw = nextTick;
    bool drawWanted = false;
    while (!exited()) {
        drawWanted |= handleEvents(input, drawWanted ? std::min(nextDraw, nextTick) : nextTick);

        const std::int64_t time = uptime();
        nextTick = std::max(nextTick, time - mostTicksBehind * std::int64_t{tickMilliseconds});
        for (; nextTick <= time && !exited(); nextTick += tickMilliseconds) {
            runtime.tick();
            drawWanted = true;
        }
        input.settle();

        if (drawWanted && time >= nextDraw && !exited()) {
            window.present();
            drawWanted = false;
            nextDraw = time + millisecondsBetweenDraws;
        }
    }
    // However it ends (the app's own quit, the window closed, or a signal, which SDL turns into a
    // quit event), what the app has flushed goes to disk while the app can still hear of a failure.
    runtime.settle();
}

double WindowHost::random() {
    return std::uniform_real_distribution<double>()(_generator);
}

std::int64_t WindowHost::now() const {
    const auto elapsed = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::tm WindowHost::localTime() const {
    const std::time_t seconds = now() / 1000;
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    return local;
}

std::string WindowHost::systemName() const {
    return SDL_GetPlatform();
}

void WindowHost::keepAwake(bool awake) {
    _awake = awake;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

Speaker* WindowHost::speaker() {
    return _audio->speaker();
}

} // namespace engine
