/*
 * Compares each different character of the text with every word's whole text, so the result
 * follows the order of the characters first and of the places second.
 */
#include "lessons/library/SearchHandler.h"

namespace lessons {

std::vector<CourseWord> SearchHandler::StartSearch(std::string_view text) {
    std::vector<CourseWord> found;
    for (const std::string& typed : services::ExtractArray::getRepeat(engine::characters(text))) {
        for (unsigned place = 0; place < CourseWord::total; ++place) {
            if (const CourseWord word = CourseWord::at(place); word.text() == typed) {
                found.push_back(word);
            }
        }
    }
    return found;
}

} // namespace lessons
