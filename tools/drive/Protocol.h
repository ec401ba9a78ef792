#pragma once

#include <string>

namespace drive {

class Driver;

// Carries out one command line of glyphora-drive, and returns its answer: one line of JSON.
std::string answer(Driver& driver, const std::string& line);

} // namespace drive
