#pragma once

namespace engine {

enum class Ease { Linear, Hold, QuadIn, QuadOut, Smooth, BackIn, BackOut };

// How far a movement has come when the part `time` (0 to 1) of its duration has passed.
double eased(Ease ease, double time);

} // namespace engine
