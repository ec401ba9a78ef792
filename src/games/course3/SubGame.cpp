/*
 * Alternates a game between taking input and waiting on a condition that is checked each tick.
 * _takesInput survives a pause, so continueFun() listens again only where input was on.
 */
#include "games/course3/SubGame.h"

#include "games/course3/Game_3_Handler.h"

#include <fmt/core.h>

namespace games::course3 {

void SubGame::stopFun() {
    _input = {};
}

void SubGame::continueFun() {
    if (_takesInput) {
        listen();
    }
}

void SubGame::leave() {
    stopFun();
    _watch = {};
}

void SubGame::inputOn() {
    _takesInput = true;
    listen();
}

void SubGame::inputOff() {
    _takesInput = false;
    _input = {};
}

// Replaces a wait that is still running, as there is one _done, one _then and one _watch.
void SubGame::waitFor(std::function<bool()> done, engine::Callback then) {
    _done = std::move(done);
    _then = std::move(then);
    watch();
}

void SubGame::playUntil(engine::Clip& clip, std::function<bool()> done, engine::Callback then) {
    _playing = &clip;
    waitFor(std::move(done), std::move(then));
}

void SubGame::afterVoice(engine::Callback then) {
    waitFor([this] { return _parentClass.get_soundHandler().ifCompleteGameSound(); },
            std::move(then));
}

engine::Clip& SubGame::numbered(std::string_view prefix, int number) const {
    return _sceneMc->clip(fmt::format("{}_{}_mc", prefix, number));
}

void SubGame::watch() {
    if (_playing) {
        _playing->play();
    }
    _watch = services::onTick([this] {
        if (!_done()) {
            return;
        }
        if (_playing) {
            std::exchange(_playing, nullptr)->stop();
        }
        // The wait is cleared before the callback runs, because the callback may start the next
        // one, which a later reset would wipe out. It may also destroy the game, so nothing
        // follows it.
        _watch = {};
        _done = {};
        std::exchange(_then, {})();
    });
}

} // namespace games::course3
