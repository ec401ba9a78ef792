/*
 * Fixes the word test's limits and rates at compile time.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace examination {

struct ConfigConst {
    static constexpr unsigned MIN_SELECT_WORD_NUMS = 6;
    static constexpr unsigned MAX_SELECT_WORD_NUMS = 30;
    static constexpr engine::Point SPEAKER_POSITION{33, 663};
    static constexpr unsigned WHOLE_CLASS_NUMS = 15;
    // The entries must stay equal, as wordsPerCourse takes only the first of them as the size of
    // every course.
    static constexpr std::array<unsigned, WHOLE_CLASS_NUMS> PER_CLASS_WORD_NUMS{
        8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    // Seconds between two fish.
    static constexpr double MIN_ADD_FISHED_TIME_NUM = 1;
    static constexpr double MAX_ADD_FISHED_TIME_NUM = 1.5;
    // Stage units a frame.
    static constexpr unsigned FISHES_SPEED = 5;
    static constexpr unsigned FISHES_FAST_SPEED = 15;
    // Counts live fish only, so caught ones still leaving can come on top.
    static constexpr unsigned MAX_FISHES = 5;
};

} // namespace examination
