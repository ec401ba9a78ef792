#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// From silence to full level in 10 ms.
constexpr float gainStep = 100.0F / Mixer::rate;
// Each track holds a file open, also when a stalled device has stopped asking for samples.
constexpr std::size_t mostTracks = 64;

float level(double volume) {
    return volume > 0 ? static_cast<float>(volume) : 0;
}

// Leaves ordinary levels alone, and rounds off the peaks of many loud sounds at once.
float limited(float sample) {
    constexpr float knee = 0.8F;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) {
        return sample;
    }
    return std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

} // namespace

void Mixer::start(Voice voice, const std::string& file, std::int64_t fromMilliseconds,
                  double volume, bool loop) {
    // Opened outside the lock, so that the device never waits for it.
    OpusStream stream(file, fromMilliseconds, loop);

    const std::scoped_lock lock(_mutex);
    if (_tracks.size() >= mostTracks) {
        _tracks.erase(std::ranges::min_element(_tracks, {}, [](const Track& track) {
            return std::pair(!track.stopping, track.stream.loops());
        }));
    }
    // A sound keeps its own attack, but one entered in the middle fades in.
    const float gain = fromMilliseconds > 0 ? 0 : level(volume) * _globalVolume;
    _tracks.push_back({voice, std::move(stream), level(volume), gain});
}

void Mixer::stop(Voice voice) {
    const std::scoped_lock lock(_mutex);
    for (Track& track : _tracks) {
        track.stopping = track.stopping || track.voice == voice;
    }
}

void Mixer::setVolume(Voice voice, double volume) {
    const std::scoped_lock lock(_mutex);
    for (Track& track : _tracks) {
        if (track.voice == voice) {
            track.volume = level(volume);
        }
    }
}

void Mixer::setGlobalVolume(double volume) {
    const std::scoped_lock lock(_mutex);
    _globalVolume = level(volume);
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const std::scoped_lock lock(_mutex);
    _decoded.resize(samples.size());
    for (Track& track : _tracks) {
        add(track, samples);
    }
    std::erase_if(_tracks, [](const Track& track) { return track.finished; });
    // One track a buffer decodes ahead, the one that would soonest run short, so that no buffer
    // waits for many files at once.
    Track* shortest = nullptr;
    for (Track& track : _tracks) {
        const std::size_t ahead = track.stream.ahead();
        if (!track.stopping && ahead < samples.size() &&
            (!shortest || ahead < shortest->stream.ahead())) {
            shortest = &track;
        }
    }
    if (shortest) {
        shortest->stream.decodeAhead();
    }
    std::ranges::transform(samples, samples.begin(), limited);
}

void Mixer::add(Track& track, std::span<float> samples) {
    const std::size_t count = track.stream.read(_decoded);
    const float target = track.stopping ? 0 : track.volume * _globalVolume;
    std::size_t left = 0;
    for (; left < count && track.gain != target; left += channels) {
        track.gain = std::clamp(target, track.gain - gainStep, track.gain + gainStep);
        samples[left] += _decoded[left] * track.gain;
        samples[left + 1] += _decoded[left + 1] * track.gain;
    }
    // At its level, the gain stays as it is.
    for (const float gain = track.gain; left < count; ++left) {
        samples[left] += _decoded[left] * gain;
    }
    track.finished = count < samples.size() || (track.stopping && track.gain == 0);
}

} // namespace engine
