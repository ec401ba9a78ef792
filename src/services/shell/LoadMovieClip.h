#pragma once

#include "engine/content/Symbols.h"
#include "engine/core/Errors.h"

namespace services {

struct LoadMovieClip {
    // Creates a library clip, on top of `container` if there is one.
    static engine::ClipPtr sceneLoadHandler(engine::Container* container, std::string_view symbol) {
        engine::ClipPtr clip = engine::createClip(symbol);
        if (container) {
            container->add(clip);
        }
        return clip;
    }

    // The same, but a damaged install, whose scene file of the symbol cannot be read, is reported
    // as a fault and gives no clip.
    static engine::ClipPtr loadIfReadable(engine::Container* container, std::string_view symbol) {
        try {
            return sceneLoadHandler(container, symbol);
        } catch (const std::exception& error) {
            engine::reportFault(error.what());
            return nullptr;
        }
    }
};

} // namespace services
