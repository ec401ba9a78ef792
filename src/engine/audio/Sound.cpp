#include "engine/audio/Sound.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

struct Playback::State {
    Speaker::Voice voice = 0;
    std::int64_t length = 0;
    std::int64_t origin = 0; // the clock's time at position 0
    bool loop = false;
    Callback onEnd;
    Connection waiting;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // A sound that ended by the clock is left to ring out on the speaker, which lags a little.
    ~State() {
        SoundSystem* system = waiting ? SoundSystem::find() : nullptr;
        if (system) {
            system->_playing.erase(voice);
            if (system->_speaker) {
                system->_speaker->stop(voice);
            }
        }
    }

    void checkEnd() {
        if (loop || milliseconds() - origin < length) {
            return;
        }
        waiting = {};
        SoundSystem::current()._playing.erase(voice);
        if (const Callback ended = std::exchange(onEnd, {})) {
            ended();
        }
    }
};

Playback::Playback(const Sound& sound, PlayOptions options) : _state(std::make_shared<State>()) {
    SoundSystem& system = SoundSystem::current();
    State& state = *_state;
    state.voice = ++system._lastVoice;
    state.length = system.lengthOf(sound);
    state.loop = options.loop;
    state.onEnd = std::move(options.onEnd);
    const std::int64_t from = std::clamp<std::int64_t>(options.from, 0, state.length);
    state.origin = milliseconds() - from;
    state.waiting = Clock::current().step(Step::Sounds).connect([&state] { state.checkEnd(); });

    system._playing[state.voice] = sound.name;
    if (system._speaker && state.length > 0) {
        system._speaker->start(state.voice, sound.file, from, options.volume, options.loop);
    }
    system.started.emit(sound);
}

Playback::Playback(Playback&&) noexcept = default;
Playback& Playback::operator=(Playback&&) noexcept = default;
Playback::~Playback() = default;

Playback::operator bool() const {
    return _state && _state->waiting;
}

std::int64_t Playback::position() const {
    if (!_state || _state->length == 0) {
        return 0;
    }
    const std::int64_t played = milliseconds() - _state->origin;
    return _state->loop ? played % _state->length : std::min(played, _state->length);
}

void Playback::setVolume(double volume) {
    if (Speaker* speaker = SoundSystem::current()._speaker; speaker && *this) {
        speaker->setVolume(_state->voice, volume);
    }
}

void Playback::release() {
    std::vector<Playback>& released = SoundSystem::current()._released;
    std::erase_if(released, [](const Playback& playback) { return !playback; });
    released.push_back(std::move(*this));
}

void playOnce(const Sound& sound) {
    Playback(sound).release();
}

double globalVolume() {
    return SoundSystem::current().volume();
}

void setGlobalVolume(double volume) {
    SoundSystem::current().setVolume(volume);
}

} // namespace engine
