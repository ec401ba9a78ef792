#pragma once

#include "services/timers/FrameCounter.h"

namespace services {

// A stopwatch that counts frames.
class TimerFrameRate {
public:
    explicit TimerFrameRate(unsigned frameRate) : _counter(frameRate) {}

    // Goes on from the count reached so far.
    void startTimer();
    // Answers the elapsed milliseconds.
    std::int64_t stopTimer();
    // These act only while it is timing.
    void pause() { _counter.stop(); }
    void resume();
    void resetTimer();
    void dispose() { pause(); }

    std::int64_t passedTime() const { return _counter.milliseconds(); }

private:
    FrameCounter _counter;
    bool _ifTiming = false;
};

} // namespace services
