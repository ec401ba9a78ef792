#pragma once

#include "services/timers/FrameCounter.h"

namespace services {

// Fires again and again, each time after a period drawn anew between two bounds.
class RandomRepeatFrameRate {
public:
    RandomRepeatFrameRate(double minSeconds, double maxSeconds, unsigned frameRate,
                          engine::Callback onPeriod = {});

    // The period and its count stay over a stop.
    void startTimer();
    void stopTimer();

    // Writing one of these changes only the mark, and a set mark keeps startTimer() from acting.
    bool checkIfTimeout() const { return _ifTimeout; }
    void checkIfTimeout(bool fired) { _ifTimeout = fired; }
    bool checkIfListening() const { return _ifListening; }
    void checkIfListening(bool counting) { _ifListening = counting; }

private:
    double drawPeriod() const;
    void check();

    double _minSeconds;
    double _maxSeconds;
    double _period = drawPeriod();
    engine::Callback _onPeriod;
    FrameCounter _counter;
    bool _ifTimeout = false;
    bool _ifListening = false;
};

} // namespace services
