/*
 * Turns a course's progress into the look of its tiles: unread characters are grey, and
 * showHandler leaves just the first of them in view. Nothing about progress is stored here; the
 * badges are asked on every call, so a caller has to call again once they change.
 */
#include "lessons/classroom/WordList.h"

#include <fmt/core.h>

namespace lessons {

using services::FiltersHandler;

WordList::WordList(engine::Clip& lesson, unsigned course) : _lesson(lesson), _course(course) {
    for (unsigned index = 0; index < CourseWord::perCourse; ++index) {
        tile(index).clip("_word").gotoAndStop(CourseWord{course, index}.frame());
    }
    showHandler();
}

engine::Clip& WordList::tile(unsigned index) const {
    return _lesson.clip(fmt::format("word_{}_mc", index));
}

void WordList::showHandler() {
    const unsigned next = firstUnread();
    for (unsigned index = 0; index < CourseWord::perCourse; ++index) {
        engine::Node& character = tile(index).child("_word");
        // Both are cleared because the red mark sits on the tile and the grey on the character
        // inside it. The visibility of a tile that is read is left as it was.
        tile(index).setFilters({});
        character.setFilters({});
        if (!isRead(index)) {
            FiltersHandler::FilterGlede(character, 0x999999, 1, 25, 25, 25, 1, true);
            tile(index).setVisible(index == next);
        }
    }
    showContinueIfAllRead();
}

void WordList::markChosen(unsigned index) {
    // The grey goes even if the character is still unread. A mark on another tile stays until
    // showHandler runs.
    tile(index).child("_word").setFilters({});
    FiltersHandler::FilterGlede(tile(index), 0xFF0000, 1, 10, 10, 10);
}

void WordList::showFirstUnread() {
    if (const unsigned next = firstUnread(); next < CourseWord::perCourse) {
        tile(next).show();
    }
}

void WordList::paintAhead(unsigned index) const {
    for (engine::Clip* clip : {&tile(index), &tile(index).clip("_word")}) {
        clip->paintAhead(clip->frame());
    }
}

void WordList::showContinueIfAllRead() {
    continueButton().setVisible(firstUnread() == CourseWord::perCourse);
}

// Stops at the first gap: with 0, 1 and 3 read, the result is 2.
unsigned WordList::firstUnread() const {
    unsigned index = 0;
    while (index < CourseWord::perCourse && isRead(index)) {
        ++index;
    }
    return index;
}

} // namespace lessons
