/*
 * Gives each kind of sound its own lane, so that starting one leaves the others alone. A new tip
 * or click detaches the old one first, while new music cuts the old off.
 */
#include "services/sound/SoundMain.h"

#include "engine/content/Symbols.h"

namespace services {

void SoundMain::onPlayBgSound(std::string_view symbol, double volume) {
    _background.setVolume(volume);
    _background.loop(engine::findSound(symbol));
}

void SoundMain::onMakeTipsSound(std::string_view symbol, engine::Callback onEnd) {
    _tips.letFinish();
    _tips.play(engine::findSound(symbol), std::move(onEnd));
}

void SoundMain::onMakeClickSound(std::string_view symbol, engine::Callback onEnd) {
    _click.letFinish();
    _click.play(engine::findSound(symbol), std::move(onEnd));
}

void SoundMain::onGameClear() {
    _background.clear();
    _tips.clear();
    // Nothing in this class resets it, so a click still pending can no longer be paused either.
    _clearSound = true;
}

void SoundMain::stop(VoiceLane& lane) const {
    if (!_clearSound) {
        lane.pause();
    }
}

void SoundMain::resume(VoiceLane& lane) const {
    if (!_clearSound) {
        lane.resume();
    }
}

} // namespace services
