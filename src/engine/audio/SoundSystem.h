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

    // A sound is heard for the first time: at once, or when what held it from the start resumes.
    Signal<const Sound&> started;
    // The names of the sounds that are playing and not held, the oldest first.
    std::vector<std::string> playing() const;

    struct Playing {
        std::string name;
        std::int64_t position; // milliseconds
        bool held;
        bool operator==(const Playing&) const = default;
    };
    // Every playback until its end, held or not, the oldest first.
    std::vector<Playing> playbacks() const;

    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    friend class Playback;

    // In milliseconds. A damaged file is reported once, and has the length 0.
    std::int64_t lengthOf(const Sound& sound);

    Speaker* _speaker;
    double _volume = 1;
    Speaker::Voice _lastVoice = 0;
    std::map<Speaker::Voice, const Playback::State*> _playing;
    std::map<std::string, std::int64_t> _lengths;
    std::vector<Playback> _released;
};

} // namespace engine
