#pragma once

#include "examination/common/ConfigConst.h"

#include <string>
#include <vector>

namespace examination {

inline constexpr unsigned wordsPerCourse = ConfigConst::PER_CLASS_WORD_NUMS.front();

// A character or a phrase. Both indexes count from 0.
struct Word {
    unsigned course = 0;
    unsigned index = 0;

    // The frame that shows it, in a clip of all characters or all phrases.
    std::string label() const;
    // The library sounds of the character and of the phrase at this position.
    std::string characterSound() const;
    std::string phraseSound() const;
    bool operator==(const Word&) const = default;
};
using Words = std::vector<Word>;

template <typename T>
using PerCourse = std::array<T, ConfigConst::WHOLE_CLASS_NUMS>;

// A flag for every word: which are chosen, or which have been tested.
using WordFlags = PerCourse<std::array<bool, wordsPerCourse>>;

// The words whose flag is set, in the order of the courses.
Words flagged(const WordFlags& flags);

} // namespace examination
