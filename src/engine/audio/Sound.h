#pragma once

#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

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
};

// One playing of a sound. Dropping it stops the sound. Position and end go by the clock, so they
// are the same with and without an audio device.
class [[nodiscard]] Playback {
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

private:
    struct State;
    std::shared_ptr<State> _state;
};

// Plays a sound that nothing follows or stops.
void playOnce(const Sound& sound);

// The volume over all playbacks, from 0 to 1.
double globalVolume();
void setGlobalVolume(double volume);

} // namespace engine
