/*
 * Counts time for each running tween in fixed steps of the clock, turns what lies past the delay
 * into eased progress, and hands that to the plan's callbacks. The shared state owns both
 * subscriptions, so they end with it. A tween's own stop and the broadcast one set the same flag,
 * so either kind of resume undoes either kind of stop.
 */
#include "engine/core/Tween.h"

#include "engine/core/Clock.h"

#include <cmath>

namespace engine {

struct Tween::State {
    Plan plan;
    std::int64_t elapsed = 0;
    bool stopped = false;
    Connection ticking;
    Connection following;

    void step() {
        if (stopped) {
            return;
        }
        elapsed += tickMilliseconds;
        const auto running = static_cast<double>(elapsed) - std::round(plan.delay * 1000);
        if (running < 0) {
            return;
        }
        // With a `seconds` of 1, a running time of 250 gives progress 0.25. A duration of 0 is
        // done at once and never divides.
        const double duration = std::round(plan.seconds * 1000);
        const bool done = running >= duration;
        if (done) {
            // Disconnected before the callbacks, so the tween already tests false inside them.
            ticking = {};
        }
        if (plan.onUpdate) {
            plan.onUpdate(done ? 1 : eased(plan.ease, running / duration));
        }
        if (done && plan.onDone) {
            plan.onDone();
        }
    }
};

Tween::Tween(Plan plan) : _state(std::make_shared<State>()) {
    _state->plan = std::move(plan);
    // The step holds the state, because a callback may drop the tween.
    _state->ticking = Clock::current().step(Step::Tweens).connect([weak = std::weak_ptr(_state)] {
        weak.lock()->step();
    });
    _state->following = Tweens::current().stopped.connect(
        [&state = *_state](bool stopped) { state.stopped = stopped; });
}

void Tween::stop() {
    if (_state) {
        _state->stopped = true;
    }
}

void Tween::resume() {
    if (_state) {
        _state->stopped = false;
    }
}

Tween::operator bool() const {
    return _state && _state->ticking;
}

void stopAllTweens() {
    Tweens::current().stopped.emit(true);
}

void resumeAllTweens() {
    Tweens::current().stopped.emit(false);
}

} // namespace engine
