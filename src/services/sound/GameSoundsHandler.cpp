/*
 * Restarts the music by stopping it first, since playing does nothing while it is marked as
 * playing.
 */
#include "services/sound/GameSoundsHandler.h"

#include "engine/content/Symbols.h"

namespace services {

void GameSoundsHandler::playBgSound() {
    _music.stopBgSound();
    _music.bgVolume(1);
    _music.playBgSound();
}

void GameSoundsHandler::effectOfSound(std::string_view symbol) {
    engine::playOnce(engine::findSound(symbol));
}

} // namespace services
