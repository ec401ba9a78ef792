#pragma once

namespace games::course2 {

struct GameEvent {
    // A level sends it on itself when it is over. The listener may destroy the level.
    static constexpr const char* FINISHED_LEVEL_EVENT = "finishedLevel";
};

} // namespace games::course2
