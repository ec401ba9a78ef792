#pragma once

#include "engine/audio/OpusStream.h"
#include "engine/audio/Speaker.h"

#include <mutex>
#include <vector>

namespace engine {

// Sums the voices into the samples that an audio device asks for. Every change of level is a short
// ramp, so that nothing clicks. mix() may run on another thread than the rest.
class Mixer : public Speaker {
public:
    static constexpr int rate = OpusStream::rate;
    static constexpr int channels = OpusStream::channels;

    void start(Voice voice, const std::string& file, std::int64_t fromMilliseconds, double volume,
               bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, double volume) override;
    void setGlobalVolume(double volume) override;

    // Fills `samples` with the next interleaved frames, each sample from -1 to 1.
    void mix(std::span<float> samples);

private:
    struct Track {
        Voice voice;
        OpusStream stream;
        float volume;
        float gain; // follows the volume
        bool stopping = false;
        bool finished = false;
    };

    // The gain that the track is heading for.
    float target(const Track& track) const;
    // Whether it is at nothing and stays there.
    bool silent(const Track& track) const;
    // Sets the track's next samples into `samples` if it is the first, or adds them, and returns
    // the loudest of them.
    float add(Track& track, std::span<float> samples, bool first);

    std::mutex _mutex;
    std::vector<Track> _tracks;
    float _globalVolume = 1;
};

} // namespace engine
