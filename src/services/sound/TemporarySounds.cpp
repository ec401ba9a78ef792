/*
 * Plays one voice at a time, with a completion flag that gates stopping and continuing.
 */
#include "services/sound/TemporarySounds.h"

#include "engine/content/Symbols.h"
#include "services/shell/Lifetime.h"

namespace services {

void TemporarySounds::makeGameSound(std::string_view symbol) {
    stopGameSound();
    _lane.play(engine::findSound(symbol), [this] {
        // Set before the callback, which may start the next voice and so clear the flag again.
        _ifCompleteGameSound = true;
        callIfSet(_onEnd);
    });
    _ifCompleteGameSound = false;
}

void TemporarySounds::stopGameSound() {
    if (!_ifCompleteGameSound) {
        _lane.pause();
    }
}

void TemporarySounds::continueGameSound() {
    if (!_ifCompleteGameSound) {
        _lane.resume();
    }
}

} // namespace services
