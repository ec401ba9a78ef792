/*
 * Runs a clip and a wait side by side: the clip goes after a fixed number of ticks or when the
 * wait ends, and a release on the stage cancels only the wait.
 */
#include "services/timers/StopWatchHandler.h"

#include "services/shell/LoadMovieClip.h"
#include "services/shell/PauseScope.h"

#include <algorithm>

namespace services {

namespace {

constexpr int shownFrames = 76;

} // namespace

void StopWatchHandler::startStopWatch(const Place& place, double seconds, engine::Callback onEnd,
                                      engine::Node& stage) {
    removeClip();
    _clip = LoadMovieClip::sceneLoadHandler(&place.container, "$_StopWatchShow");
    _clip->setPosition({place.x, place.y});
    _showing = onTick([this, timerNum = 0]() mutable {
        // The 76th tick takes the clip away, even if the wait goes on.
        if (++timerNum == shownFrames) {
            removeClip();
        }
    });
    // Cuts the fraction, so 2.9 waits 2 seconds. A negative double must not reach the cast, which
    // is undefined for it.
    const auto wholeSeconds = static_cast<unsigned>(std::max(seconds, 0.0));
    _addItemsTimer.PlayTimerHandler(wholeSeconds, 1, {}, [this, onEnd = std::move(onEnd)] {
        removeClip();
        _release = {};
        callIfSet(onEnd);
    });
    _release = stage.onRelease([this] { stopFun(); });
}

void StopWatchHandler::stopFun() {
    _addItemsTimer.removeTimer();
    _release = {};
}

void StopWatchHandler::removeClip() {
    _showing = {};
    if (const auto clip = std::exchange(_clip, {})) {
        clip->removeFromParent();
    }
}

} // namespace services
