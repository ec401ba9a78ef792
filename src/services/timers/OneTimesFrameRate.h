#pragma once

#include "services/timers/FrameCounter.h"

namespace services {

// A delay that counts frames and fires once. Hold it in a std::optional, and emplace one a wait.
class OneTimesFrameRate {
public:
    OneTimesFrameRate(double seconds, unsigned frameRate, engine::Callback onTimeout = {});
    template <typename Handler, typename Argument>
    OneTimesFrameRate(double seconds, unsigned frameRate, Handler onTimeout, Argument argument)
        : OneTimesFrameRate(seconds, frameRate,
                            std::bind_front(std::move(onTimeout), std::move(argument))) {}

    // The count stays over a stop, so these also resume and pause the delay.
    void startTimer();
    void stopTimer() { _counter.stop(); }

    bool checkIfTimeout() const { return _ifTimeout; }
    void checkIfTimeout(bool fired) { _ifTimeout = fired; }

private:
    void check();

    double _seconds;
    engine::Callback _onTimeout;
    FrameCounter _counter;
    bool _ifTimeout = false;
};

} // namespace services
