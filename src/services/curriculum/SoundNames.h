#pragma once

#include <string>

namespace services {

// The library symbols of the courses' speech. Every number counts from 1.
std::string wordSound(unsigned course, unsigned word);
std::string termSound(unsigned course, unsigned word, unsigned term);
std::string sentenceSound(unsigned course, unsigned page);
std::string bookWordSound(unsigned course, unsigned word);

} // namespace services
