/*
 * Builds symbol names by writing the numbers, unpadded, into fixed patterns; the text is the
 * lookup key, so it must match the library's names exactly.
 */
#include "services/curriculum/SoundNames.h"

#include <fmt/core.h>

namespace services {

std::string wordSound(unsigned course, unsigned word) {
    return fmt::format("$_mp3_course_word_{}_{}", course, word);
}

std::string termSound(unsigned course, unsigned word, unsigned term) {
    return fmt::format("$_mp3_course_term_{}_{}_{}", course, word, term);
}

std::string sentenceSound(unsigned course, unsigned page) {
    return fmt::format("$_mp3_picbooks_sentence_{}_{}", course, page);
}

std::string bookWordSound(unsigned course, unsigned word) {
    return fmt::format("$_mp3_picbooks_term_{}_{}", course, word);
}

// Counting from 0, word 3 of course 1 is asked as $_wordMp3_0_2_examinationModule, while
// wordSound(1, 3) gives $_mp3_course_word_1_3.
std::string askedWordSound(unsigned course, unsigned word) {
    return fmt::format("$_wordMp3_{}_{}_examinationModule", course, word);
}

std::string askedPhraseSound(unsigned course, unsigned word) {
    return fmt::format("$_wordsMp3_{}_{}_examinationModule", course, word);
}

} // namespace services
