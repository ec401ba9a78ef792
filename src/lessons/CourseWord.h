#pragma once

#include "services/Services.h"

namespace lessons {

// One character of one course. Both count from 0, and so do its terms.
struct CourseWord {
    static constexpr unsigned courseCount = services::DataStringType::COURSE_COUNT;
    static constexpr unsigned perCourse = services::DataStringType::WORDS_PER_COURSE;
    static constexpr unsigned total = courseCount * perCourse;
    static constexpr unsigned termCount = services::DataStringType::TERMS_PER_WORD;

    unsigned course = 0;
    unsigned index = 0;

    // By its place among the words of all courses.
    static CourseWord at(unsigned place) { return {place / perCourse, place % perCourse}; }
    unsigned place() const { return course * perCourse + index; }

    const std::string& text() const {
        return services::DataStringType::Word_str_Arr.at(course).at(index);
    }
    std::string sound() const { return services::wordSound(course + 1, index + 1); }
    std::string termSound(unsigned term) const {
        return services::termSound(course + 1, index + 1, term + 1);
    }
    const services::PartFlags& badges() const {
        return services::progress().get_wordStockArray().at(course).at(index);
    }

    // Its frames: in a clip of its course's words, of all words, and of its course's terms.
    int frame() const { return static_cast<int>(index) + 1; }
    int tileFrame() const {
        return static_cast<int>(services::DataStringType::Word_frame_Arr.at(course).at(index));
    }
    int termFrame(unsigned term) const {
        return static_cast<int>(services::DataStringType::learnArr.at(course).at(index).at(term));
    }
};

} // namespace lessons
