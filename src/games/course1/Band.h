#pragma once

#include "engine/display/Clip.h"

namespace games::course1 {

// An endless strip of landscape: two holders show the pictures of one band, whose right edge joins
// its left.
class Band {
public:
    // `speed` is in units a frame, leftwards, and divides the stage's width.
    Band(const engine::Container& band, engine::Clip& lead, engine::Clip& follower, int speed);

    void step();

private:
    void place();

    engine::Clip& _lead;
    engine::Clip& _follower;
    int _speed;
    int _scrolled = 0; // of the present round
};

} // namespace games::course1
