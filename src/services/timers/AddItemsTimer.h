#pragma once

#include "engine/core/Signal.h"
#include "services/shell/Lifetime.h"

namespace services {

// Counts the ticks of a repeating clock timer. With one tick a second it measures time spent.
class AddItemsTimer {
public:
    // Gets the run's seconds less the ticks counted.
    using TickFun = std::function<void(int left)>;

    // Starts a new run from 0. A run of no ticks never ends.
    void PlayTimerHandler(unsigned seconds = 3, unsigned ticksPerSecond = 1, TickFun onTick = {},
                          engine::Callback onEnd = {});
    // Pause and resume. The part of an interval before the pause is lost.
    void StopTimer() { _timer = {}; }
    void StartTimer();
    // Ends the run without its end function. The count stays.
    void removeTimer();

    unsigned get_useTimer() const { return _useTimer; }

private:
    void tick();

    unsigned _interval = 0;
    unsigned _frequency = 1;
    unsigned _useTimer = 0;
    bool _running = false;
    TickFun _onTick;
    engine::Callback _onEnd;
    engine::Connection _timer;
    Lifetime _lifetime;
};

} // namespace services
