#pragma once

#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Node;

// An Ogg Opus file, and the name by which logs know it.
struct Sound {
    std::string name;
    std::string file;
};

struct PlayOptions {
    std::int64_t from = 0; // milliseconds
    double volume = 1;
    bool loop = false; // starts again without a gap, and never ends by itself
    Callback onEnd;    // the natural end; never comes for a playback that was stopped
    // Whether it is handed to the joiner (see `joinPlaybacks`), and what plays it, such as the clip
    // of a timeline sound.
    bool joins = true;
    const Node* source = nullptr;
};

// One playing of a sound. Dropping it stops the sound. Position and end go by the clock, so they
// are the same with and without an audio device.
class [[nodiscard]] Playback {
    struct State;

public:
    Playback() = default;
    Playback(const Sound& sound, PlayOptions options = {});
    Playback(Playback&&) noexcept;
    Playback& operator=(Playback&&) noexcept;
    ~Playback();

    // True until its natural end.
    explicit operator bool() const;
    // Milliseconds from the start of the sound.
    std::int64_t position() const;
    void setVolume(double volume);
    // Lets the sound play to its end with nobody holding it, and empties the handle.
    void release();

    // Holds the sound where it is: it neither sounds, moves on nor ends until it is resumed, and
    // then goes on from there. Each does nothing when there is nothing to hold or to go on with.
    void pause();
    void resume();
    bool paused() const;

    // Pauses, resumes or stops a playback while it lasts, without keeping it.
    class Control {
    public:
        void pause() const;
        void resume() const;
        // As dropping the playback would: the sound stops and its end never comes.
        void stop() const;

    private:
        friend class Playback;
        std::weak_ptr<State> _state;
    };

private:
    friend class SoundSystem;
    std::shared_ptr<State> _state;
};

// Is handed each playback made with `.joins` as it is made, before it sounds, together with its
// source; what it gives back lives as long as the playback. This is how a pause that the engine
// knows nothing of takes in every sound. None at first; one at a time.
using PlaybackJoiner = std::shared_ptr<void> (*)(Playback::Control control, const Node* source);
void joinPlaybacks(PlaybackJoiner joiner);

// Plays a sound that nothing follows or stops.
void playOnce(const Sound& sound);

// The volume over all playbacks, from 0 to 1.
double globalVolume();
void setGlobalVolume(double volume);

} // namespace engine
