#pragma once

#include "lessons/CourseWord.h"

#include <optional>

namespace lessons {

// Fills the word library's course tiles and word slots. Pages, courses, tiles and slots count
// from 0.
class WordLibShow {
public:
    static constexpr unsigned tileCount = 5;
    static constexpr unsigned slotCount = 15;
    static constexpr unsigned coursePageCount =
        (CourseWord::courseCount + tileCount - 1) / tileCount;
    static constexpr unsigned wordPageCount = (CourseWord::total + slotCount - 1) / slotCount;

    explicit WordLibShow(engine::Clip& screen) : _screen(screen) {}

    engine::Clip& tile(unsigned index) const;
    engine::Clip& slot(unsigned index) const;
    CourseWord wordIn(unsigned slot) const { return _words.at(slot); }

    // Lays out a page of courses and the buttons that turn it, and names the selected course.
    void Deblocking(unsigned page, std::optional<unsigned> selected);

    // These fill the slots: with a course's words, a page of all words, or the first that were
    // found.
    void WordShow(unsigned course);
    void PageShow(unsigned page);
    void SearchResultShow(std::vector<CourseWord> words);

private:
    void showRun(unsigned first, unsigned count);

    engine::Clip& _screen;
    std::vector<CourseWord> _words;
};

} // namespace lessons
