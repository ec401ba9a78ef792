#pragma once

#include "engine/display/Clip.h"
#include "services/shell/PauseScope.h"

namespace services {

// Plays a clip from where it stands to its last frame, stops it there and calls back: a logo, an
// introduction, a closing animation.
class PlayThrough {
public:
    PlayThrough() = default;
    PlayThrough(const PlayThrough&) = delete;
    PlayThrough& operator=(const PlayThrough&) = delete;

    void start(engine::Clip& clip, engine::Callback onEnd);
    // These do nothing unless a clip is on its way.
    void pause();
    void resume();
    // Stops the clip where it stands, without the callback.
    void cancel();
    // Later watches belong to `scope` (none for null) whatever scope is current.
    void pinScope(PauseScope* scope) { _scope.pin(scope); }

private:
    engine::ClipPtr _clip;
    engine::Callback _onEnd;
    engine::Connection _watch;
    PauseScope::Link _scope;
};

} // namespace services
