#pragma once

#include "engine/display/Clip.h"

#include <cstddef>

namespace engine {

struct LoadHandlers {
    // Each may be left out. They come in this order, on a later tick.
    std::function<void(std::size_t loadedBytes, std::size_t totalBytes)> onProgress;
    std::function<void(const ClipPtr& root)> onInit; // the root exists, and has not advanced yet
    std::function<void(const ClipPtr& root)> onComplete;
    // Comes instead of the others. The fault is on standard error already.
    std::function<void(const std::string& fault)> onError;
};

// A scene file, loading or loaded. Dropping the handle abandons the load or unloads the file: its
// root leaves its parent, its clips and sounds stop for good, and its symbols are gone. Nodes of it
// that code still holds stay valid.
class [[nodiscard]] Load {
public:
    Load() = default;
    // `path` is relative to the content folder, with its suffix.
    Load(std::string path, LoadHandlers handlers);
    Load(Load&&) noexcept = default;
    Load& operator=(Load&& other) noexcept;
    ~Load();

    // Null until the file is in.
    ClipPtr root() const;
    // True from the start of the load until the handle is emptied.
    explicit operator bool() const { return _state != nullptr; }

private:
    struct State;
    std::shared_ptr<State> _state;
};

// Hears the path of each scene file as its root comes into being, before the load's own handlers,
// and the name of each library symbol whose file is read for a clip: for tools that watch the app.
Connection onSceneArrival(Signal<const std::string&>::Handler handler);
// Hears the path of each scene file that cannot be loaded, before the load's own error handler.
Connection onSceneFailure(Signal<const std::string&>::Handler handler);

} // namespace engine
