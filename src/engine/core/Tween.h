#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <memory>

namespace engine {

// An eased change over time. Dropping it ends it where it stands, without `onDone`.
// display/Animate.h makes one that moves a node.
class [[nodiscard]] Tween {
public:
    struct Plan {
        double seconds = 1;
        Ease ease = Ease::QuadOut;
        double delay = 0;                     // seconds
        std::function<void(double)> onUpdate; // with the eased progress, exactly 1 at the end
        Callback onDone;
    };

    Tween() = default;
    explicit Tween(Plan plan);
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&&) noexcept = default;

    void stop();
    // Goes on, with the time that it had left.
    void resume();
    // True until it is done, also while it is stopped.
    explicit operator bool() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

// These act on the tweens that exist now; one made later runs.
void stopAllTweens();
void resumeAllTweens();

class Tweens : public Service<Tweens> {
public:
    Signal<bool> stopped;
};

} // namespace engine
