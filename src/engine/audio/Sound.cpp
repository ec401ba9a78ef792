/*
 * Runs playbacks by the clock and tells the speaker, if there is one, what to do. A Playback owns
 * its State, a Control refers to it weakly, and the system's `_playing` lists it by a plain
 * pointer until it ends or is stopped. The `waiting` connection has two uses: it calls checkEnd()
 * at the clock's steps, and its being there marks a playback that still lasts. Holding and
 * resuming move `origin`, so that position and end follow from the clock alone.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

PlaybackJoiner joiner = nullptr;

} // namespace

struct Playback::State {
    Speaker::Voice voice = 0;
    Sound sound;
    std::int64_t length = 0;
    std::int64_t origin = 0; // the clock's time at position 0
    // The position at which it is held, in milliseconds; empty while it runs.
    std::optional<std::int64_t> heldAt;
    double volume = 1;
    bool loop = false;
    bool announced = false;
    Callback onEnd;
    Connection waiting;
    std::shared_ptr<void> membership; // what the joiner gave back

    State() = default;
    // The clock's callback and `_playing` keep the address of this object, so it must not be
    // copied.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // A sound that ended by the clock is left to ring out on the speaker, which lags a little.
    ~State() { stop(); }

    std::int64_t position() const {
        // Without this, a loop of length 0 would divide by zero below. At 7500 ms into a sound of
        // 3000, a loop is at 1500 and any other sound at 3000.
        if (length == 0) {
            return 0;
        }
        const std::int64_t played = heldAt ? *heldAt : milliseconds() - origin;
        return loop ? played % length : std::min(played, length);
    }

    void start(std::int64_t from) {
        SoundSystem& system = SoundSystem::current();
        // Serves the first start and each resume. At clock time 10000 and from 400, the origin
        // becomes 9600, so time spent held does not count.
        origin = milliseconds() - from;
        if (system._speaker && length > 0) {
            system._speaker->start(voice, sound.file, from, volume, loop);
        }
        // A resume comes through here too, but the sound is announced just once.
        if (!std::exchange(announced, true)) {
            system.started.emit(sound);
        }
    }

    void pause() {
        if (!waiting || heldAt) {
            return;
        }
        heldAt = position();
        if (Speaker* speaker = SoundSystem::current()._speaker) {
            speaker->stop(voice);
        }
    }

    void resume() {
        if (waiting && heldAt) {
            start(*std::exchange(heldAt, {}));
        }
    }

    void stop() {
        // Looked up before `waiting` is cleared, since that tells whether there is anything to
        // stop. After an end or an earlier stop it is empty, and the speaker and the books are
        // left alone.
        SoundSystem* system = waiting ? SoundSystem::find() : nullptr;
        waiting = {};
        onEnd = {};
        if (system) {
            system->_playing.erase(voice);
            if (system->_speaker) {
                system->_speaker->stop(voice);
            }
        }
    }

    void checkEnd() {
        if (loop || heldAt || milliseconds() - origin < length) {
            return;
        }
        // The books are closed before the callback runs, and the callback is moved to a local,
        // because it may drop the Playback and with it this State. Nothing here may touch a member
        // after the call.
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
    // Numbers rise from 1 and are not reused, so `_playing`, sorted by voice, is also sorted by
    // age.
    state.voice = ++system._lastVoice;
    state.sound = sound;
    state.length = system.lengthOf(sound);
    state.volume = options.volume;
    state.loop = options.loop;
    state.onEnd = std::move(options.onEnd);
    const std::int64_t from = std::clamp<std::int64_t>(options.from, 0, state.length);
    // The origin and `waiting` are both set before the joiner runs: pause() does nothing without
    // the one and takes the position from the other.
    state.origin = milliseconds() - from;
    // Captured by reference: a shared pointer here would keep the State alive while connected, and
    // dropping the Playback would no longer stop the sound.
    state.waiting = Clock::current().step(Step::Sounds).connect([&state] { state.checkEnd(); });
    system._playing[state.voice] = _state.get();
    if (options.joins && joiner) {
        Control control;
        control._state = _state;
        // Joining a pause that holds holds the sound before it is heard.
        state.membership = joiner(control, options.source);
    }
    // If the joiner paused it, resume() makes the first start.
    if (!state.heldAt) {
        state.start(from);
    }
}

Playback::Playback(Playback&&) noexcept = default;
Playback& Playback::operator=(Playback&&) noexcept = default;
Playback::~Playback() = default;

Playback::operator bool() const {
    return _state && _state->waiting;
}

std::int64_t Playback::position() const {
    return _state ? _state->position() : 0;
}

void Playback::setVolume(double volume) {
    if (!*this) {
        return;
    }
    _state->volume = volume;
    // A held voice is not on the speaker; start() passes on the stored volume when it resumes.
    if (Speaker* speaker = SoundSystem::current()._speaker; speaker && !_state->heldAt) {
        speaker->setVolume(_state->voice, volume);
    }
}

void Playback::release() {
    std::vector<Playback>& released = SoundSystem::current()._released;
    // Playbacks that have ended stay in the list until the next release sweeps them out.
    std::erase_if(released, [](const Playback& playback) { return !playback; });
    released.push_back(std::move(*this));
}

void Playback::pause() {
    if (_state) {
        _state->pause();
    }
}

void Playback::resume() {
    if (_state) {
        _state->resume();
    }
}

bool Playback::paused() const {
    return _state && _state->waiting && _state->heldAt;
}

void Playback::Control::pause() const {
    if (const auto state = _state.lock()) {
        state->pause();
    }
}

void Playback::Control::resume() const {
    if (const auto state = _state.lock()) {
        state->resume();
    }
}

void Playback::Control::stop() const {
    if (const auto state = _state.lock()) {
        state->stop();
    }
}

std::vector<std::string> SoundSystem::playing() const {
    std::vector<std::string> names;
    for (const auto& [voice, state] : _playing) {
        if (!state->heldAt) {
            names.push_back(state->sound.name);
        }
    }
    return names;
}

std::vector<SoundSystem::Playing> SoundSystem::playbacks() const {
    std::vector<Playing> all;
    for (const auto& [voice, state] : _playing) {
        all.push_back({state->sound.name, state->position(), state->heldAt.has_value()});
    }
    return all;
}

void joinPlaybacks(PlaybackJoiner join) {
    joiner = join;
}

void playOnce(const Sound& sound) {
    // The handle is emptied before the temporary is destroyed, so its destructor stops nothing.
    Playback(sound).release();
}

double globalVolume() {
    return SoundSystem::current().volume();
}

void setGlobalVolume(double volume) {
    SoundSystem::current().setVolume(volume);
}

} // namespace engine
