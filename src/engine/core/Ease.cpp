/*
 * Maps elapsed time to progress with one formula per curve.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

double eased(Ease ease, double time) {
    // Ends each curve at exactly 1, and is where Hold makes its jump.
    if (time >= 1) {
        return 1;
    }
    constexpr double overshoot = 1.70158; // goes a tenth too far
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::Hold:
        return 0;
    case Ease::QuadIn:
        return time * time;
    case Ease::QuadOut:
        return time * (2 - time);
    case Ease::Smooth:
        return (1 - std::cos(time * std::numbers::pi)) / 2;
    case Ease::BackIn:
        // At 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088: the movement first backs away.
        return time * time * ((overshoot + 1) * time - overshoot);
    case Ease::BackOut:
        // BackIn mirrored, so 0.5 gives about 1.088.
        return 1 - eased(Ease::BackIn, 1 - time);
    }
    return time;
}

} // namespace engine
