#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int frameRate = 25;
inline constexpr int tickMilliseconds = 1000 / frameRate;

// The steps of a tick, in the order in which they run.
enum class Step { Loads, Network, Sounds, Timers, Tweens, Timelines, Tick, EndOfFrame, Count };

// Time as the app knows it: it passes only by ticks.
class Clock : public Service<Clock> {
public:
    void tick();
    std::int64_t milliseconds() const { return _milliseconds; }
    Signal<>& step(Step step) { return _steps.at(static_cast<std::size_t>(step)); }

private:
    std::int64_t _milliseconds = 0;
    std::array<Signal<>, static_cast<std::size_t>(Step::Count)> _steps;
};

// Milliseconds since the start.
std::int64_t milliseconds();

// Runs on every tick, after the clips have advanced.
Connection onTick(Callback handler);
// Runs on every tick, after all tick handlers.
Connection onEndOfFrame(Callback handler);

// Runs once, on the first tick at which the delay has passed.
Connection after(std::int64_t delayMilliseconds, Callback handler);
// Runs each time the interval has passed, at most once a tick.
Connection every(std::int64_t intervalMilliseconds, Callback handler);

} // namespace engine
