#include "services/sound/MainBgSoundsHandler.h"

#include "engine/content/Symbols.h"

namespace services {

MainBgSoundsHandler::MainBgSoundsHandler(std::string_view symbol)
    : _bgSound(engine::findSound(symbol)) {
    // Background music plays on under a pause, silenced with the whole app.
    _lane.pinScope(nullptr);
}

void MainBgSoundsHandler::playBgSound() {
    if (!std::exchange(_bgSoundState, true)) {
        _lane.loop(_bgSound);
    }
}

void MainBgSoundsHandler::stopBgSound() {
    if (std::exchange(_bgSoundState, false)) {
        _lane.pause();
    }
}

void MainBgSoundsHandler::continueBgSound() {
    if (!_lane.pending()) {
        playBgSound();
    } else if (!std::exchange(_bgSoundState, true)) {
        _lane.resume();
    }
}

} // namespace services
