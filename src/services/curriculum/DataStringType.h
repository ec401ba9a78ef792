#pragma once

#include <array>
#include <string>
#include <vector>

namespace services {

// The fixed tables of the courses. Positions in a table count from 0; the frames and the numbers
// in sound names that it holds count from 1. The build generates the tables' definitions from
// content/curriculum/.
struct DataStringType {
    static constexpr unsigned COURSE_COUNT = 15;
    static constexpr unsigned WORDS_PER_COURSE = 8;
    static constexpr unsigned TERMS_PER_WORD = 3;

    template <typename T>
    using PerCourse = std::array<T, COURSE_COUNT>;
    template <typename T>
    using PerWord = std::array<T, WORDS_PER_COURSE>;
    using SoundNames = std::vector<std::string>;

    // The last field of a badge key, and the names of a course's part-entered flags.
    static constexpr const char* WordStock_Badge_Read = "read";
    static constexpr const char* WordStock_Badge_Game = "game";
    static constexpr const char* WordStock_Badge_Book = "book";

    // [course][word][term]: the frame of a term's picture.
    static const PerCourse<PerWord<std::array<unsigned, TERMS_PER_WORD>>> learnArr;
    // [course][word]: the character, in UTF-8. No two are the same.
    static const PerCourse<PerWord<std::string>> Word_str_Arr;
    // [course][word]: the frame of the character's tile.
    static const PerCourse<PerWord<unsigned>> Word_frame_Arr;
    // [course][page]: how many small animations a picture-book page has.
    static const PerCourse<std::vector<unsigned>> picbook_smallAnimationArr;
    // [course][page][tappable word]: the sound symbol that the word plays.
    static const PerCourse<std::vector<SoundNames>> picbook_coursePicTotalArr;
};

} // namespace services
