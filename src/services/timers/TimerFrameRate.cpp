/*
 * Adds to the frame counter a mark that stays set over a pause, so that resume() can tell a paused
 * run from a stopped one.
 */
#include "services/timers/TimerFrameRate.h"

namespace services {

void TimerFrameRate::startTimer() {
    if (!std::exchange(_ifTiming, true)) {
        _counter.start();
    }
}

std::int64_t TimerFrameRate::stopTimer() {
    _ifTiming = false;
    _counter.stop();
    return passedTime();
}

void TimerFrameRate::resume() {
    if (_ifTiming) {
        _counter.start();
    }
}

void TimerFrameRate::resetTimer() {
    if (_ifTiming) {
        stopTimer();
        _counter.reset();
    }
}

} // namespace services
