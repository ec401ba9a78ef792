#pragma once

#include "engine/content/Symbols.h"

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
};

} // namespace services
