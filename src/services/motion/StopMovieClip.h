#pragma once

#include "engine/display/Node.h"

namespace services {

struct StopMovieClip {
    // Stops a clip and the clips in it, four levels down. What is not a clip is not entered.
    static void stopMovie(engine::Container& object);
};

} // namespace services
