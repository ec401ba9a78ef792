/*
 * Tests the delay after each counted frame and, once it is reached, sets the mark, stops the count
 * and calls the function.
 */
#include "services/timers/OneTimesFrameRate.h"

#include "services/shell/Lifetime.h"

namespace services {

OneTimesFrameRate::OneTimesFrameRate(double seconds, unsigned frameRate, engine::Callback onTimeout)
    : _seconds(seconds), _onTimeout(std::move(onTimeout)),
      _counter(frameRate, [this] { check(); }) {}

void OneTimesFrameRate::startTimer() {
    if (!_ifTimeout) {
        _counter.start();
    }
}

void OneTimesFrameRate::check() {
    if (_counter.reached(_seconds)) {
        _ifTimeout = true;
        _counter.stop();
        // Emptied first and called last, as the function may destroy this timer.
        callIfSet(std::exchange(_onTimeout, {}));
    }
}

} // namespace services
