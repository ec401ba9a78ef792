#pragma once

#include "engine/audio/Sound.h"
#include "services/shell/PauseScope.h"

#include <optional>

namespace services {

// One sound at a time, which can be paused and resumed. Every sound player is made of these.
// Destroying a lane stops its sound. Each sound joins the pause scope current when it starts: while
// the scope is paused the lane holds, a sound that starts or resumes meanwhile waits, and dropping
// the scope ends the sound without its end.
class VoiceLane {
public:
    VoiceLane() = default;
    VoiceLane(const VoiceLane&) = delete;
    VoiceLane& operator=(const VoiceLane&) = delete;

    // Each replaces the lane's sound, whose end then never comes. `onEnd` may destroy the lane.
    void play(engine::Sound sound, engine::Callback onEnd = {});
    void loop(engine::Sound sound);

    // Each does nothing when there is nothing to pause or to resume.
    void pause();
    void resume();
    // Pauses, and goes back to the beginning.
    void rewind();
    // Stops the sound and forgets it.
    void clear();
    // Forgets the sound, but lets it play to its end if it is playing. Not for a loop.
    void letFinish();

    // From the start of a sound until its natural end, also while it is paused.
    bool pending() const { return _sound.has_value(); }
    bool playing() const { return _ticket != nullptr; }
    const std::optional<engine::Sound>& sound() const { return _sound; }
    const engine::Playback& playback() const { return _playback; }

    // It holds for later sounds too.
    void setVolume(double volume);
    double volume() const { return _volume; }

    // Later sounds join `scope` (none for null) whatever scope is current.
    void pinScope(PauseScope* scope) { _scope.pin(scope); }

private:
    void start(engine::Sound sound, bool loops, engine::Callback onEnd);
    void ended();
    void stopPlayback();

    std::optional<engine::Sound> _sound;
    engine::Callback _onEnd;
    engine::Playback _playback;
    std::shared_ptr<VoiceLane*> _ticket; // held while the end of `_playback` is awaited
    std::int64_t _position = 0;
    double _volume = 1;
    bool _loops = false;
    bool _heldPlaying = false; // by the scope, and to play when it resumes
    PauseScope::Link _scope;
};

} // namespace services
