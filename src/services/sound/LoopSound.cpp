/*
 * Sets the volume before looping, so that the first playback already starts with it.
 */
#include "services/sound/LoopSound.h"

#include "engine/content/Symbols.h"

namespace services {

LoopSound::LoopSound(std::string_view symbol, double volume) {
    _lane.setVolume(volume);
    _lane.loop(engine::findSound(symbol));
}

} // namespace services
