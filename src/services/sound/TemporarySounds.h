#pragma once

#include "services/sound/VoiceLane.h"

#include <string_view>

namespace services {

// The one voice of a screen.
class TemporarySounds {
public:
    // `SoundPlayCom` is called at the natural end of each voice.
    explicit TemporarySounds(engine::Callback SoundPlayCom = {})
        : _onEnd(std::move(SoundPlayCom)) {}

    // The voice that it replaces ends silently.
    void makeGameSound(std::string_view symbol);
    // A stopped voice stays pending, and goes on where it was.
    void stopGameSound();
    void continueGameSound();

    // True when no voice is pending.
    bool ifCompleteGameSound() const { return _ifCompleteGameSound; }
    // True makes stop and continue leave the present voice alone.
    void new_ifCompleteGameSound(bool complete) { _ifCompleteGameSound = complete; }

    const VoiceLane& lane() const { return _lane; }

private:
    engine::Callback _onEnd;
    VoiceLane _lane;
    bool _ifCompleteGameSound = true;
};

} // namespace services
