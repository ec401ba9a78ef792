/*
 * Plays one clip and checks on each tick whether it has reached its last frame. start() and
 * resume() share the same path, and a null _clip marks that nothing is on its way.
 */
#include "services/motion/PlayThrough.h"

#include "services/shell/Lifetime.h"
#include "services/shell/PauseScope.h"

namespace services {

void PlayThrough::start(engine::Clip& clip, engine::Callback onEnd) {
    _clip = clip.shared();
    _onEnd = std::move(onEnd);
    resume();
}

void PlayThrough::pause() {
    if (_clip) {
        _clip->stop();
        _watch = {};
    }
}

void PlayThrough::resume() {
    if (!_clip) {
        return;
    }
    _clip->play();
    _scope.attach();
    _watch = _scope.onTick([this] {
        if (_clip->atLastFrame()) {
            // Taken out before cancel(), which clears _onEnd and would lose the callback.
            engine::Callback onEnd = std::exchange(_onEnd, {});
            cancel();
            callIfSet(std::move(onEnd));
        }
    });
}

void PlayThrough::cancel() {
    pause();
    _clip = {};
    _onEnd = {};
}

} // namespace services
