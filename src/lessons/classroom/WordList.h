#pragma once

#include "lessons/CourseWord.h"

namespace lessons {

// The row of a lesson's characters, which unlock in order, and the continue button after them.
class WordList {
public:
    WordList(engine::Clip& lesson, unsigned course);

    engine::Clip& tile(unsigned index) const;
    engine::Node& continueButton() const { return _lesson.child("continue_btn"); }

    // Greys the characters that are not read yet, and hides all of them but the first.
    void showHandler();
    void markChosen(unsigned index);
    void showFirstUnread();
    // Has a character's tile drawn ahead, before it unlocks.
    void paintAhead(unsigned index) const;
    void showContinueIfAllRead();
    // The next to unlock; CourseWord::perCourse when all are read.
    unsigned firstUnread() const;

private:
    bool isRead(unsigned index) const { return CourseWord{_course, index}.badges().read; }

    engine::Clip& _lesson;
    unsigned _course;
};

} // namespace lessons
