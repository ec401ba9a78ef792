#pragma once

#include "services/sound/VoiceLane.h"

#include <string_view>

namespace services {

// One pausable lane with an end callback.
class ControlSound {
public:
    // A sound that is still playing plays out, without its callback: silence the lane first.
    void attachAndStartSound(std::string_view symbol, engine::Callback onEnd = {});
    template <typename Handler, typename Argument>
    void attachAndStartSound(std::string_view symbol, Handler onEnd, Argument argument) {
        attachAndStartSound(symbol, std::bind_front(std::move(onEnd), std::move(argument)));
    }

    void pauseSound();
    void continueSound();
    // Silences the lane. With `runEnd` it then calls the callback of the last start.
    void runEndFunImmediately(bool runEnd = true);
    // Silences the lane and forgets the callback.
    void gc();

    // False while a sound is playing or paused.
    bool ifCompleteSound() const { return _ifCompleteSound; }
    void setIfCompleteSound(bool complete) { _ifCompleteSound = complete; }

    // Plays a sound that nobody follows.
    static void normalSound(std::string_view symbol);

private:
    VoiceLane _lane;
    engine::Callback _onEnd;
    bool _ifCompleteSound = true;
};

} // namespace services
