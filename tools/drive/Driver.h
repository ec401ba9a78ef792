#pragma once

#include "app/Screen.h"
#include "drive/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/host/HeadlessHost.h"

#include <optional>
#include <string>
#include <vector>

namespace app {
class Application;
}

namespace drive {

// The real app on the headless host, worked as a finger and a remote would work it.
class Driver {
public:
    struct Options {
        std::string contentFolder; // by default the one beside the program
        std::string dataFolder;    // by default a new one that goes with the driver
        engine::HeadlessHost::Options host;
        int width = app::pictureWidth;
        int height = app::pictureHeight;
        // Runs each tick that it is handed, so that a tool can time or draw it.
        std::function<void(const engine::Callback& tick)> runTick;
    };

    // An object that listens for a press or a click, and a point that reaches it.
    struct Target {
        std::string path;
        engine::Point point;
        engine::Node* node;
    };

    explicit Driver(Options options);
    Driver() : Driver(Options{}) {}
    ~Driver();

    // Quits the app and starts it again, on the same data folder and with the date carried on.
    void restart();

    void tick(int count = 1);
    // Ticks until `done` holds, and answers whether it did within the limit.
    bool tickUntil(const std::function<bool()>& done, int limit = 3000);

    void down(engine::Point point);
    void move(engine::Point point);
    void up(engine::Point point);
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to);
    void key(engine::Key key);
    void type(const std::string& text);
    void deactivate();
    void activate();

    // A `path` is the end of a node's path: "close_btn", or "word_mc/close_btn". Of several such
    // nodes it means the topmost, and one that is shown before one that is hidden.
    engine::Node* find(const std::string& path);
    // These throw if there is none.
    engine::Node& node(const std::string& path);
    engine::Clip& clip(const std::string& path);
    // Whether it is on the stage, and it and all its ancestors are visible.
    bool shown(const std::string& path);

    // A point at which the hit test reaches the node or something inside it.
    std::optional<engine::Point> reach(engine::Node& node);
    std::vector<Target> targets();
    // Whether a finger can reach it now, and it or something around it listens.
    bool canTap(const std::string& path);
    // Taps it through the hit test. Throws if it is missing or covered.
    void tap(const std::string& path);
    void tap(engine::Node& node);

    // Puts one scene file or symbol alone on the stage, in place of the app.
    engine::ClipPtr show(const std::string& pathOrSymbol);
    void shot(const std::string& file);

    std::string state() const;
    bool exited() const;
    // Each of these hands out what has gathered since it was last called.
    std::vector<std::string> takeSounds();
    std::vector<std::string> takeErrors(); // uncaught errors
    std::vector<std::string> takeFaults(); // failed loads and writes
    std::vector<std::string> playingSounds() const;

    engine::HeadlessHost& host() { return *_host; }
    engine::Runtime& runtime() { return *_runtime; }
    const std::string& dataFolder() const { return _options.dataFolder; }

private:
    void start();
    void startRuntime();
    void quit();

    Options _options;
    std::optional<TempFolder> _ownDataFolder;
    std::vector<std::string> _sounds;
    std::vector<std::string> _errors;
    std::vector<std::string> _faults;
    engine::Connections _listeners;
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<engine::Runtime> _runtime;
    std::unique_ptr<app::Application> _application;
    engine::Load _shown;
};

} // namespace drive
