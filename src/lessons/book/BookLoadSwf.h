#pragma once

#include "services/shell/LoadSwfMain.h"

namespace lessons {

struct BookLoadSwf {
    // Starts to load one of the book's own files, which the caller puts on screen. The handle is
    // the file: dropping it abandons the load or unloads it.
    static engine::Load SwfLoadHandler(std::string path,
                                       std::function<void(const engine::ClipPtr& root)> onLoaded) {
        engine::LoadHandlers handlers;
        handlers.onComplete = std::move(onLoaded);
        return services::LoadSwfMain::toSwfLoad(std::move(path), std::move(handlers));
    }
};

} // namespace lessons
