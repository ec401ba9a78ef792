#pragma once

#include "engine/host/Host.h"

#include <memory>
#include <random>

namespace engine {

class Runtime;

namespace sdl {
class AudioDevice;
}

// The real device: a window, the sound card and the wall clock. It and the classes in host/sdl are
// all that know SDL.
class WindowHost : public Host {
public:
    struct Options {
        std::string title;
        // The window's class, by which the desktop finds the app's entry.
        std::string className;
        // The window's icon, an SVG document.
        std::string icon;
        bool windowed = false;
        // The whole picture, in stage units: the full screen keeps its proportions, and a window is
        // at most this large.
        int width = 0;
        int height = 0;
    };

    explicit WindowHost(Options options);
    ~WindowHost() override;

    // Where this user's records of the app belong. Throws if there is no such place.
    static std::string defaultDataFolder(const std::string& appName);

    // Opens the window, and ticks and draws until the app exits or the window is closed, then waits
    // for the records to be written. Throws if there is no display.
    void run(Runtime& runtime);

    double random() override;
    std::int64_t now() const override;
    std::tm localTime() const override;
    std::string systemName() const override;
    void keepAwake(bool awake) override;
    Speaker* speaker() override;

private:
    Options _options;
    std::mt19937_64 _generator{std::random_device()()};
    std::unique_ptr<sdl::AudioDevice> _audio;
    bool _awake = false;
};

} // namespace engine
