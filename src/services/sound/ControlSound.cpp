/*
 * Plays one sound at a time on a lane, with a completion flag beside it that gates pausing and
 * continuing. A natural end and a forced one take the same path.
 */
#include "services/sound/ControlSound.h"

#include "engine/content/Symbols.h"
#include "services/shell/Lifetime.h"

namespace services {

void ControlSound::attachAndStartSound(std::string_view symbol, engine::Callback onEnd) {
    _onEnd = std::move(onEnd);
    // Detached before the new sound starts, because play() alone would cut the old one off.
    _lane.letFinish();
    _lane.play(engine::findSound(symbol), [this] { runEndFunImmediately(); });
    _ifCompleteSound = false;
}

void ControlSound::pauseSound() {
    if (!_ifCompleteSound) {
        _lane.pause();
    }
}

void ControlSound::continueSound() {
    if (!_ifCompleteSound) {
        _lane.resume();
    }
}

void ControlSound::runEndFunImmediately(bool runEnd) {
    _lane.clear();
    _ifCompleteSound = true;
    if (runEnd) {
        callIfSet(_onEnd);
    }
}

void ControlSound::gc() {
    runEndFunImmediately(false);
    _onEnd = {};
}

void ControlSound::normalSound(std::string_view symbol) {
    engine::playOnce(engine::findSound(symbol));
}

} // namespace services
