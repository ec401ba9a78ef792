#pragma once

#include "engine/content/Load.h"
#include "services/shell/Lifetime.h"

namespace services {

// Loads a scene file into the underlying layer.
class LoadSwf {
public:
    // `root` is on screen, stopped at frame 1. `unload` unloads this very file, once. The file
    // lasts while a copy of `unload` does, or while it is the last that this loader brought in.
    using OnDone = std::function<void(const engine::ClipPtr& root, engine::Callback unload)>;

    // Abandons a load that is still under way. `removeFun` runs just before `onDone`. Neither
    // comes for a file that cannot be read.
    void SwfLoadHandler(const std::string& path, OnDone onDone = {},
                        engine::Callback removeFun = {});
    // Gives up the load under way, if there is one. A file that is in stays.
    void abandon();

private:
    void arrive(const engine::ClipPtr& root);

    OnDone _onDone;
    engine::Callback _removeFun;
    engine::Load _loading;
    std::shared_ptr<engine::Load> _file;
    Lifetime _lifetime;
};

// The whole percent that a load's progress stands for.
unsigned loadedPercent(std::size_t loadedBytes, std::size_t totalBytes);

} // namespace services
