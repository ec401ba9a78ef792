/*
 * Holds the engine's services for one run and makes them together from the host and the options.
 * Callers reach the stage and the renderer through it, while tick advances the clock and settle
 * waits for the records.
 */
#include "engine/Runtime.h"

#include "engine/audio/SoundSystem.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Library.h"
#include "engine/core/Clock.h"
#include "engine/core/Tween.h"
#include "engine/display/Stage.h"
#include "engine/display/TextLayout.h"
#include "engine/host/Host.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Records.h"

#include <stdexcept>

namespace engine {

struct Runtime::Parts {
    Parts(Host& host, const Options& options)
        : library(options.contentFolder), fonts(contentFile(options.contentFolder, "fonts")),
          sounds(host.speaker()), records(options.dataFolder, options.keepRecords),
          stage(std::make_shared<Stage>(options.stageArea)), renderer(*stage) {}

    // The members are built from top to bottom and destroyed from bottom to top. The renderer
    // refers to the stage, so it must stay below it.
    Clock clock;
    Tweens tweens;
    Library library;
    Fonts fonts;
    SoundSystem sounds;
    Records records;
    Http http;
    std::shared_ptr<Stage> stage;
    Renderer renderer;
};

// The area is checked before any part is made, so an empty one throws without opening content or
// records.
Runtime::Runtime(Host& host, const Options& options)
    : _parts(options.stageArea.empty() ? throw std::invalid_argument("the stage area is empty")
                                       : std::make_unique<Parts>(host, options)) {}

Runtime::~Runtime() = default;

void Runtime::tick() {
    _parts->clock.tick();
}

void Runtime::settle() {
    _parts->records.settle();
}

Stage& Runtime::stage() {
    return *_parts->stage;
}

Renderer& Runtime::renderer() {
    return _parts->renderer;
}

} // namespace engine
