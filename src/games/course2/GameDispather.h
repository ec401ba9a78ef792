#pragma once

#include "services/Services.h"

namespace games::course2 {

// What all the levels' buttons have in common.
class GameDispather {
public:
    static GameDispather& getInstance() {
        static GameDispather instance;
        return instance;
    }

    void soundPublicClickEffect() const { services::accessor().clickSoundHandler(); }
};

} // namespace games::course2
