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
constexpr float knee = 0.8F;

float limited(float sample) {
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
    const std::scoped_lock lock(_mutex);
    // The first track sets the samples and the others add to them, each straight from what its
    // stream decoded: one pass a track.
    float loudest = 0;
    for (Track& track : _tracks) {
        loudest += add(track, samples, &track == &_tracks.front());
    }
    if (_tracks.empty()) {
        std::ranges::fill(samples, 0.0F);
    }
    std::erase_if(_tracks, [](const Track& track) { return track.finished; });
    // One track a buffer decodes ahead, the one that would soonest run short, so that no buffer
    // waits for many files at once.
    Track* shortest = nullptr;
    for (Track& track : _tracks) {
        const std::size_t ahead = track.stream.ahead();
        if (!track.stopping && !silent(track) && ahead < samples.size() &&
            (!shortest || ahead < shortest->stream.ahead())) {
            shortest = &track;
        }
    }
    if (shortest) {
        shortest->stream.decodeAhead();
    }
    // No sample is louder than the tracks' loudest ones together, and under the knee the limiter
    // changes nothing.
    if (loudest > knee) {
        std::ranges::transform(samples, samples.begin(), limited);
    }
}

float Mixer::target(const Track& track) const {
    return track.stopping ? 0 : track.volume * _globalVolume;
}

bool Mixer::silent(const Track& track) const {
    return track.gain == 0 && target(track) == 0;
}

float Mixer::add(Track& track, std::span<float> samples, bool first) {
    // One that is silent, as in a muted app or a lane turned down, goes on without being decoded.
    if (silent(track)) {
        track.finished = track.stream.skip(samples.size()) < samples.size() || track.stopping;
        if (first) {
            std::ranges::fill(samples, 0.0F);
        }
        return 0;
    }
    const std::span<const float> decoded = track.stream.next(samples.size());
    const std::size_t count = decoded.size();
    const float target = this->target(track);
    float loudest = 0;
    std::size_t left = 0;
    for (; left < count && track.gain != target; left += channels) {
        track.gain = std::clamp(target, track.gain - gainStep, track.gain + gainStep);
        for (const std::size_t index : {left, left + 1}) {
            const float sample = decoded[index] * track.gain;
            samples[index] = first ? sample : samples[index] + sample;
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    // At its level, the gain stays as it is.
    const float gain = track.gain;
    if (first) {
        for (; left < count; ++left) {
            samples[left] = decoded[left] * gain;
            loudest = std::max(loudest, std::abs(samples[left]));
        }
        std::fill(samples.begin() + static_cast<std::ptrdiff_t>(count), samples.end(), 0.0F);
    } else {
        for (; left < count; ++left) {
            const float sample = decoded[left] * gain;
            samples[left] += sample;
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    track.finished = count < samples.size() || (track.stopping && track.gain == 0);
    return loudest;
}

} // namespace engine
