/*
 * Counts steps on engine ticks, reporting each one and then the end of the run. Starting a run
 * first removes the one before it, and StartTimer does nothing while a tick handler is connected.
 */
#include "services/timers/AddItemsTimer.h"

#include "engine/core/Clock.h"
#include "services/shell/PauseScope.h"

#include <algorithm>

namespace services {

void AddItemsTimer::PlayTimerHandler(unsigned seconds, unsigned ticksPerSecond, TickFun onTick,
                                     engine::Callback onEnd) {
    removeTimer();
    _interval = seconds;
    _frequency = ticksPerSecond;
    _onTick = std::move(onTick);
    _onEnd = std::move(onEnd);
    _useTimer = 0;
    _running = true;
    StartTimer();
}

void AddItemsTimer::StartTimer() {
    if (_running && !_timer) {
        // Counted in ticks of the current pause scope, so that its pauses do not count.
        const std::int64_t interval = 1000 / std::max(_frequency, 1U);
        _timer = onTick([this, interval, elapsed = std::int64_t{0}]() mutable {
            elapsed += engine::tickMilliseconds;
            if (elapsed >= interval) {
                // The surplus carries over: with an interval of 33, an elapsed 40 leaves 7 towards
                // the next step.
                elapsed -= interval;
                tick();
            }
        });
    }
}

void AddItemsTimer::removeTimer() {
    _running = false;
    _timer = {};
}

void AddItemsTimer::tick() {
    ++_useTimer;
    // The handler may destroy this timer, so the watch is checked before any member is read again.
    const auto alive = _lifetime.watch();
    callIfSet(_onTick, static_cast<int>(_interval) - static_cast<int>(_useTimer));
    // 3 seconds at 2 ticks per second end at step 6. A count of 0 here means that the handler has
    // started a new run.
    if (!alive.expired() && _running && _useTimer > 0 && _useTimer == _interval * _frequency) {
        removeTimer();
        callIfSet(_onEnd);
    }
}

} // namespace services
