/*
 * Stores the sound and its position apart from the playback, so that pausing drops the playback
 * and resuming builds a new one from that position. The ticket marks the lane as playing and ties
 * each end callback to its own playback. Pauses of the scope use the same steps, with a flag for
 * what to restart.
 */
#include "services/sound/VoiceLane.h"

#include "services/shell/Lifetime.h"

namespace services {

void VoiceLane::play(engine::Sound sound, engine::Callback onEnd) {
    start(std::move(sound), false, std::move(onEnd));
}

void VoiceLane::loop(engine::Sound sound) {
    start(std::move(sound), true, {});
}

void VoiceLane::start(engine::Sound sound, bool loops, engine::Callback onEnd) {
    clear();
    _sound = std::move(sound);
    _loops = loops;
    _onEnd = std::move(onEnd);
    _scope.join({.hold =
                     [this] {
                         // A lane that was paused by hand is not marked, so it stays paused when
                         // the scope resumes.
                         if (playing()) {
                             stopPlayback();
                             _heldPlaying = true;
                         }
                     },
                 .release =
                     [this] {
                         if (std::exchange(_heldPlaying, false)) {
                             resume();
                         }
                     },
                 .end = [this] { clear(); }});
    resume();
}

void VoiceLane::pause() {
    // This also cancels a sound that waits for the scope, which would otherwise start on release.
    _heldPlaying = false;
    stopPlayback();
}

void VoiceLane::stopPlayback() {
    if (playing()) {
        _position = _playback.position();
        _playback = {};
        _ticket = {};
    }
}

void VoiceLane::resume() {
    if (!pending() || playing()) {
        return;
    }
    if (_scope.held()) {
        _heldPlaying = true;
        return;
    }
    _ticket = std::make_shared<VoiceLane*>(this);
    // Once the ticket is dropped, a late end finds nothing to lock and is ignored.
    const auto onEnd = [ticket = std::weak_ptr(_ticket)] {
        if (const auto lane = ticket.lock()) {
            (*lane)->ended();
        }
    };
    _playback = engine::Playback(
        *_sound, {.from = _position, .volume = _volume, .loop = _loops, .onEnd = onEnd});
}

void VoiceLane::rewind() {
    _heldPlaying = false;
    _playback = {};
    _ticket = {};
    _position = 0;
}

void VoiceLane::clear() {
    rewind();
    _sound.reset();
    _onEnd = {};
}

void VoiceLane::letFinish() {
    if (playing()) {
        _playback.release();
    }
    clear();
}

void VoiceLane::setVolume(double volume) {
    _volume = volume;
    if (playing()) {
        _playback.setVolume(volume);
    }
}

void VoiceLane::ended() {
    // Taken out first because clear() empties it, and called last because it may destroy the lane.
    engine::Callback onEnd = std::exchange(_onEnd, {});
    clear();
    callIfSet(std::move(onEnd));
}

} // namespace services
