#pragma once

#include "lessons/CourseWord.h"

namespace lessons {

struct SearchHandler {
    // The words whose characters are in the text, each once. Those typed repeatedly come first.
    static std::vector<CourseWord> StartSearch(std::string_view text);
};

} // namespace lessons
