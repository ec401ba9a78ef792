#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Service.h"

#include <map>
#include <vector>

namespace engine {

// Keeps the books on what is playing, and tells the speaker, if there is one.
class SoundSystem : public Service<SoundSystem> {
public:
    explicit SoundSystem(Speaker* speaker) : _speaker(speaker) {}
    ~SoundSystem();

    Signal<const Sound&> started;
    // The names of the sounds that are playing, the oldest first.
    std::vector<std::string> playing() const;

    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    friend class Playback;

    // In milliseconds. A damaged file is reported once, and has the length 0.
    std::int64_t lengthOf(const Sound& sound);

    Speaker* _speaker;
    double _volume = 1;
    Speaker::Voice _lastVoice = 0;
    std::map<Speaker::Voice, std::string> _playing;
    std::map<std::string, std::int64_t> _lengths;
    std::vector<Playback> _released;
};

} // namespace engine
