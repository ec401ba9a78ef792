/*
 * Moves time on by one fixed tick, runs the steps in order, and builds timers as handlers of the
 * Timers step. Connecting needs a Clock to exist, or current() throws.
 */
#include "engine/core/Clock.h"

namespace engine {

void Clock::tick() {
    _milliseconds += tickMilliseconds;
    for (Signal<>& step : _steps) {
        step.emit();
    }
}

std::int64_t milliseconds() {
    return Clock::current().milliseconds();
}

Connection onTick(Callback handler) {
    return Clock::current().step(Step::Tick).connect(std::move(handler));
}

Connection onEndOfFrame(Callback handler) {
    return Clock::current().step(Step::EndOfFrame).connect(std::move(handler));
}

Connection after(std::int64_t delayMilliseconds, Callback handler) {
    struct Delay : Connection::Link {
        Connection timer;
    };
    auto delay = std::make_shared<Delay>();
    // Captures a plain reference, as a shared pointer would form a cycle through the timer's slot
    // and keep the delay alive.
    delay->timer = every(delayMilliseconds, [&delay = *delay, handler = std::move(handler)] {
        delay.live = false;
        delay.timer = {};
        // Runs last, because it may drop the returned connection and so destroy `delay`.
        handler();
    });
    return Connection(std::move(delay));
}

Connection every(std::int64_t intervalMilliseconds, Callback handler) {
    return Clock::current()
        .step(Step::Timers)
        .connect([intervalMilliseconds, due = milliseconds() + intervalMilliseconds,
                  handler = std::move(handler)]() mutable {
            if (milliseconds() >= due) {
                // Counts from the due time, not from now, so lateness does not add up: with ticks
                // of 40 ms, every(100) started at 0 fires at 120, 200 and 320.
                due += intervalMilliseconds;
                handler();
            }
        });
}

} // namespace engine
