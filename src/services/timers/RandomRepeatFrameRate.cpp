/*
 * Compares the frame count with a drawn period after each counted frame, and starts over with a
 * new period when it is reached.
 */
#include "services/timers/RandomRepeatFrameRate.h"

#include "engine/host/Host.h"
#include "services/shell/Lifetime.h"

namespace services {

RandomRepeatFrameRate::RandomRepeatFrameRate(double minSeconds, double maxSeconds,
                                             unsigned frameRate, engine::Callback onPeriod)
    : _minSeconds(minSeconds), _maxSeconds(maxSeconds), _onPeriod(std::move(onPeriod)),
      _counter(frameRate, [this] { check(); }) {}

void RandomRepeatFrameRate::startTimer() {
    if (!_ifListening && !_ifTimeout) {
        _ifListening = true;
        _counter.start();
    }
}

void RandomRepeatFrameRate::stopTimer() {
    _ifListening = false;
    _counter.stop();
}

double RandomRepeatFrameRate::drawPeriod() const {
    // Bounds of 2 and 6 with a draw of 0.25 give 3 seconds.
    return _minSeconds + engine::random() * (_maxSeconds - _minSeconds);
}

void RandomRepeatFrameRate::check() {
    if (_counter.reached(_period)) {
        _counter.reset();
        _period = drawPeriod();
        _ifTimeout = false;
        _ifListening = true;
        // Called after the state is renewed, so a stopTimer() from inside the function stands.
        callIfSet(_onPeriod);
    }
}

} // namespace services
