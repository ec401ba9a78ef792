#pragma once

#include "services/sound/VoiceLane.h"

#include <string_view>

namespace services {

// Three lanes for one screen: music, spoken tips and clicks. Destroying it stops the music and the
// tip; a click plays out.
class SoundMain {
public:
    ~SoundMain() { _click.letFinish(); }

    void onPlayBgSound(std::string_view symbol = "BgSound", double volume = 1);
    void onStopBgSound() { stop(_background); }
    void onContinueBgSound() { resume(_background); }
    void onGetVolEvent(double volume) { _background.setVolume(volume); }

    // A tip that is still playing plays out, without its callback: stop it first.
    void onMakeTipsSound(std::string_view symbol, engine::Callback onEnd = {});
    void onStopTipsSound() { stop(_tips); }
    void onContinueTipsSound() { resume(_tips); }
    // From the start of a tip until its natural end, also while it is stopped.
    bool _tgSoundIn() const { return _tips.pending(); }
    const engine::Playback& _tgSoundChannel() const { return _tips.playback(); }

    // Clicks overlap.
    void onMakeClickSound(std::string_view symbol, engine::Callback onEnd = {});
    void onStopClickSound() { stop(_click); }
    void onContinueClickSound() { resume(_click); }
    bool _clickSoundIn() const { return _click.pending(); }
    const engine::Playback& _clickSoundChannel() const { return _click.playback(); }

    // Ends the music and the tip. Afterwards every stop and continue does nothing.
    void onGameClear();

private:
    void stop(VoiceLane& lane) const;
    void resume(VoiceLane& lane) const;

    VoiceLane _background;
    VoiceLane _tips;
    VoiceLane _click;
    bool _clearSound = false;
};

} // namespace services
