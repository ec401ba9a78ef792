/*
 * Lays out courses on tiles and words in slots, purely from the arguments and the stored progress.
 * Every way of filling the slots ends in SearchResultShow, which keeps the list that wordIn reads,
 * so a pressed slot gives the word it shows. The page or selection is not remembered here; the
 * caller passes it each time.
 */
#include "lessons/library/WordLibShow.h"

#include <fmt/core.h>

namespace lessons {

using namespace services;

namespace {

constexpr int closedTile = 1;
constexpr int openedTile = 2;
// Added to either look, so the frames are 1 closed, 2 opened, 3 closed and selected, 4 opened and
// selected.
constexpr int selectedOffset = 2;
constexpr int noMedal = 4;

void setEnabled(engine::Clip& button, bool enabled) {
    ColorFilters::setSaturationFilters(button, enabled ? 1 : 0);
    button.setAlpha(enabled ? 1 : 0.5);
    // Turning touch off at the ends matters beyond looks: the page number is changed by 1 without
    // a check.
    button.setTouchable(enabled);
}

void showMedals(engine::Clip& slot, const PartFlags& badges) {
    int medal = 1;
    for (const bool earned : {badges.book, badges.read, badges.game}) {
        // Each medal's own number is also its earned frame. With book and game earned but not
        // read, the three clips stand on frames 1, 4 and 3.
        slot.clip(fmt::format("medal_{}_mc", medal)).gotoAndStop(earned ? medal : noMedal);
        ++medal;
    }
}

} // namespace

engine::Clip& WordLibShow::tile(unsigned index) const {
    return _screen.clip(fmt::format("course_{}_select", index + 1));
}

engine::Clip& WordLibShow::slot(unsigned index) const {
    return _screen.clip(fmt::format("word_{}_mc", index + 1));
}

void WordLibShow::Deblocking(unsigned page, std::optional<unsigned> selected) {
    const auto courses = progress().get_openCourseArr();
    for (unsigned index = 0; index < tileCount; ++index) {
        const unsigned course = page * tileCount + index;
        const int look = courses.at(course).opened ? openedTile : closedTile;
        // An empty selection equals no course, so no tile is marked then. The selected course may
        // also be on another page.
        tile(index).gotoAndStop(course == selected ? look + selectedOffset : look);
        tile(index).clip("course_mc").gotoAndStop(static_cast<int>(course) + 1);
    }
    setEnabled(_screen.clip("course_prev_btn"), page > 0);
    setEnabled(_screen.clip("course_next_btn"), page + 1 < coursePageCount);

    engine::Clip& name = _screen.clip("course_name_mc");
    name.setVisible(selected.has_value());
    if (selected) {
        name.gotoAndStop(static_cast<int>(*selected) + 1);
    }
}

void WordLibShow::WordShow(unsigned course) {
    showRun(course * CourseWord::perCourse, CourseWord::perCourse);
}

void WordLibShow::PageShow(unsigned page) {
    // This hides both page buttons on its way, so they have to be set after it.
    showRun(page * slotCount, slotCount);
    _screen.child("page_prev_btn").setVisible(page > 0);
    _screen.child("page_next_btn").setVisible(page + 1 < wordPageCount);
}

void WordLibShow::showRun(unsigned first, unsigned count) {
    std::vector<CourseWord> words;
    // The last page may be short: the run is cut at the total, and the slots left over are hidden.
    for (unsigned place = first; place < std::min(first + count, CourseWord::total); ++place) {
        words.push_back(CourseWord::at(place));
    }
    SearchResultShow(std::move(words));
}

// Words past the fifteenth are kept in the list but get no slot. Unused slots are hidden and their
// medals reset.
void WordLibShow::SearchResultShow(std::vector<CourseWord> words) {
    _words = std::move(words);
    for (unsigned index = 0; index < slotCount; ++index) {
        const bool filled = index < _words.size();
        slot(index).setVisible(filled);
        if (filled) {
            slot(index).gotoAndStop(_words[index].tileFrame());
        }
        showMedals(slot(index), filled ? _words[index].badges() : PartFlags{});
    }
    // Only PageShow has pages to turn, and it brings the buttons back itself.
    _screen.child("page_prev_btn").hide();
    _screen.child("page_next_btn").hide();
}

} // namespace lessons
