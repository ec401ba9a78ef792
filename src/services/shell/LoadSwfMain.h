#pragma once

#include "engine/content/Load.h"

namespace services {

struct LoadSwfMain {
    // Only starts a load: the caller puts the root on screen, and it arrives playing. Dropping the
    // handle abandons the load or unloads the file.
    static engine::Load toSwfLoad(std::string path, engine::LoadHandlers handlers = {}) {
        return {std::move(path), std::move(handlers)};
    }
};

} // namespace services
