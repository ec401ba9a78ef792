#pragma once

#include "services/sound/VoiceLane.h"

#include <string_view>

namespace services {

// Looping music that is silent until it is played. It belongs to no pause scope.
class MainBgSoundsHandler {
public:
    explicit MainBgSoundsHandler(std::string_view symbol = "ReadCourseMainBgSound");

    // From the beginning, unless it is playing.
    void playBgSound();
    void stopBgSound();
    // From where it was stopped, unless it is playing.
    void continueBgSound();
    void bgVolume(double volume) { _lane.setVolume(volume); }

    bool bgSoundState() const { return _bgSoundState; }
    // Changes only the mark.
    void setBgSoundState(bool playing) { _bgSoundState = playing; }

private:
    engine::Sound _bgSound;
    VoiceLane _lane;
    bool _bgSoundState = false;
};

} // namespace services
