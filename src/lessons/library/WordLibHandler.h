#pragma once

#include "lessons/library/WordCardHandler.h"
#include "lessons/library/WordLibShow.h"

namespace lessons {

// The word library's screen: the words of one course, of all courses, or of a search.
class WordLibHandler {
public:
    // `quitFun` is called by the close button.
    explicit WordLibHandler(engine::Callback quitFun) : _quitFun(std::move(quitFun)) {}

    void initWordLib(engine::Container& layer);
    void stopFun();
    void continueFun();
    // Stops answering, and leaves the screen in view.
    void leaveFun();
    void removeModule();

private:
    enum class State { List, Card, Left };
    enum class View { Course, AllWords, Search };

    void list();
    void setView(View view, std::optional<unsigned> course = {});
    void CloseBtnDown() { _quitFun(); }
    void CourseSelectDown(unsigned course);
    void CoursePrevDown() { turnCoursePage(_coursePage - 1); }
    void CourseNextDown() { turnCoursePage(_coursePage + 1); }
    void turnCoursePage(unsigned page);
    void AllDown();
    void PagePrevDown() { turnWordPage(_wordPage - 1); }
    void PageNextDown() { turnWordPage(_wordPage + 1); }
    void turnWordPage(unsigned page);
    void TxtChangeEvent();
    void WordSelectDown(unsigned slot);

    engine::Callback _quitFun;
    engine::ClipPtr _wordLibMc;
    std::optional<WordLibShow> _wordLibShow;
    WordCardHandler _wordCardHandler;
    State _state = State::Left;
    View _view = View::Course;
    std::optional<unsigned> _selectedCourse;
    unsigned _coursePage = 0;
    unsigned _wordPage = 0;
    engine::Connections _controls;
};

} // namespace lessons
