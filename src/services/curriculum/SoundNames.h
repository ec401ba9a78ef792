#pragma once

#include <string>

namespace services {

// The library symbols of the courses' speech. Every number counts from 1.
std::string wordSound(unsigned course, unsigned word);
std::string termSound(unsigned course, unsigned word, unsigned term);
std::string sentenceSound(unsigned course, unsigned page);
std::string bookWordSound(unsigned course, unsigned word);

// A character and its phrase as the games and the word test ask them. These count from 0.
std::string askedWordSound(unsigned course, unsigned word);
std::string askedPhraseSound(unsigned course, unsigned word);

} // namespace services
