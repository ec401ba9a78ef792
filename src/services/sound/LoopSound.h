#pragma once

#include "services/sound/VoiceLane.h"

#include <string_view>

namespace services {

// Looping music that starts the moment it is made.
class LoopSound {
public:
    explicit LoopSound(std::string_view symbol = "bgSound", double volume = 1);

    // Goes on from where a pause left it, or from the beginning after a stop.
    void playBgSound() { _lane.resume(); }
    void pauseBgSound() { _lane.pause(); }
    void stopBgSound() { _lane.rewind(); }
    // Ends it for good.
    void gc() { _lane.clear(); }

    double bgVolume() const { return _lane.volume(); }
    void bgVolume(double volume) { _lane.setVolume(volume); }
    bool bgSoundState() const { return _lane.playing(); }

private:
    VoiceLane _lane;
};

} // namespace services
