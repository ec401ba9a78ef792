/*
 * Turns word positions into frame labels and sound names, and flag tables into word lists.
 */
#include "examination/common/Words.h"

#include "services/curriculum/SoundNames.h"

#include <fmt/core.h>

namespace examination {

std::string Word::label() const {
    return fmt::format("word_{}_{}", course, index);
}

std::string Word::characterSound() const {
    return services::askedWordSound(course, index);
}

std::string Word::phraseSound() const {
    return services::askedPhraseSound(course, index);
}

// A flag at course 2, index 5 becomes Word{2, 5}; the list has no duplicates and may be empty.
Words flagged(const WordFlags& flags) {
    Words words;
    for (unsigned course = 0; course < flags.size(); ++course) {
        for (unsigned index = 0; index < wordsPerCourse; ++index) {
            if (flags[course][index]) {
                words.push_back({course, index});
            }
        }
    }
    return words;
}

} // namespace examination
