/*
 * Connects the library screen's controls to what its slots show, and hands a pressed word to the
 * card handler. Three views share the slots: a course, all words by pages, and a search; the view
 * also decides how far a card's buttons lead. The controls are connected only while the list is in
 * use, and _state remembers whether to connect them again after a stop. The screen has to be set
 * up by initWordLib before list or a view is used.
 */
#include "lessons/library/WordLibHandler.h"

#include "lessons/library/Presses.h"
#include "lessons/library/SearchHandler.h"

namespace lessons {

using namespace services;

void WordLibHandler::initWordLib(engine::Container& layer) {
    _wordLibMc = LoadMovieClip::sceneLoadHandler(&layer, "$_WordLib_mc");
    _wordLibShow.emplace(*_wordLibMc);
    _coursePage = 0;
    // This fills the slots through _wordLibShow and reads _wordLibMc, so both have to be set by
    // now.
    CourseSelectDown(0);
    list();
}

void WordLibHandler::stopFun() {
    // _state is left alone, since continueFun reads it to know what was going on.
    _controls = {};
    _wordCardHandler.stopFun();
}

void WordLibHandler::continueFun() {
    // With a card open the list stays silent; closing the card connects it again. After leaveFun
    // neither happens.
    if (_state == State::List) {
        list();
    }
    _wordCardHandler.continueFun();
}

void WordLibHandler::leaveFun() {
    _state = State::Left;
    _controls = {};
    _wordCardHandler.removeCareShow();
}

void WordLibHandler::removeModule() {
    // The filler holds a reference to the screen, so it goes first. A second call finds no screen
    // and does nothing.
    _wordLibShow.reset();
    if (_wordLibMc) {
        std::exchange(_wordLibMc, {})->removeFromParent();
    }
}

void WordLibHandler::list() {
    _state = State::List;
    // A continue may come while the list is already connected; without this each press would be
    // answered twice.
    _controls = {};
    const auto onPress = [this](engine::Node& control, engine::Callback action) {
        _controls += onPressWithClick(control, std::move(action));
    };
    const engine::Clip& screen = *_wordLibMc;
    onPress(screen.child("close_btn"), [this] { CloseBtnDown(); });
    onPress(screen.child("all_mc"), [this] { AllDown(); });
    onPress(screen.child("page_prev_btn"), [this] { PagePrevDown(); });
    onPress(screen.child("page_next_btn"), [this] { PageNextDown(); });
    onPress(screen.child("course_prev_btn"), [this] { CoursePrevDown(); });
    onPress(screen.child("course_next_btn"), [this] { CourseNextDown(); });
    for (unsigned tile = 0; tile < WordLibShow::tileCount; ++tile) {
        // The page is read at the press, not now, so turning pages needs no new connections. Tile
        // 3 on page 2 is course 2 * 5 + 3 = 13.
        onPress(_wordLibShow->tile(tile),
                [this, tile] { CourseSelectDown(_coursePage * WordLibShow::tileCount + tile); });
    }
    for (unsigned slot = 0; slot < WordLibShow::slotCount; ++slot) {
        onPress(_wordLibShow->slot(slot), [this, slot] { WordSelectDown(slot); });
    }
    _controls += screen.text("search_txt").edited.connect([this] { TxtChangeEvent(); });
}

void WordLibHandler::setView(View view, std::optional<unsigned> course) {
    _view = view;
    _selectedCourse = course;
    // Without a course no tile is marked and the course name is hidden, as for all words and for a
    // search.
    _wordLibShow->Deblocking(_coursePage, _selectedCourse);
    engine::Node& allButton = _wordLibMc->child("all_mc");
    allButton.setFilters({});
    if (view == View::AllWords) {
        FiltersHandler::FilterGlede(allButton, 0xFF0000, 1, 8, 8, 8);
    }
}

void WordLibHandler::CourseSelectDown(unsigned course) {
    setView(View::Course, course);
    _wordLibShow->WordShow(course);
}

// Turns the tiles only: the selected course and the words in the slots stay.
void WordLibHandler::turnCoursePage(unsigned page) {
    _coursePage = page;
    _wordLibShow->Deblocking(_coursePage, _selectedCourse);
}

void WordLibHandler::AllDown() {
    setView(View::AllWords);
    turnWordPage(0);
}

void WordLibHandler::turnWordPage(unsigned page) {
    _wordPage = page;
    _wordLibShow->PageShow(page);
}

void WordLibHandler::TxtChangeEvent() {
    setView(View::Search);
    _wordLibShow->SearchResultShow(
        SearchHandler::StartSearch(_wordLibMc->text("search_txt").text()));
}

void WordLibHandler::WordSelectDown(unsigned slot) {
    using Steps = WordCardHandler::Steps;
    // The list must not answer behind the card; the callback given below connects it again.
    _controls = {};
    _state = State::Card;
    // Cards step by place in the whole word order, which is not the order of a search's results,
    // so a search offers no steps.
    const Steps steps = _view == View::Search     ? Steps::None
                        : _view == View::AllWords ? Steps::AcrossCourses
                                                  : Steps::WithinCourse;
    // The card goes on the screen's parent, beside the screen and not inside it.
    _wordCardHandler.initWordCard(*_wordLibMc->parent(), _wordLibShow->wordIn(slot), steps,
                                  [this] { list(); });
}

} // namespace lessons
