/*
 * Keeps at most one card open and replaces it when the child steps to a neighbour. initWordCard
 * stores how far steps may lead and whom to tell on closing; initCare builds the card and is used
 * again for each step, so both settings last until the next initWordCard. Closing by the
 * background calls back, while removeCareShow alone does not.
 */
#include "lessons/library/WordCardHandler.h"

#include "lessons/library/Presses.h"

namespace lessons {

using namespace services;

void WordCardHandler::initWordCard(engine::Container& layer, CourseWord word, Steps steps,
                                   engine::Callback returnFun) {
    _steps = steps;
    _returnFun = std::move(returnFun);
    initCare(layer, word);
}

void WordCardHandler::initCare(engine::Container& layer, CourseWord word) {
    // The connections belong to the old card's controls, so they go together with it before the
    // new card is built.
    removeCareShow();
    _layer = &layer;
    _word = word;
    engine::Clip& card = _card.emplace(layer, word).clip();
    _presses += onPressWithClick(card.child("bg_mc"), [this] { BgDown(); });

    const engine::ClipPtr steps = LoadMovieClip::sceneLoadHandler(&card, "$_wordCardGoto_mc");
    steps->setVisible(_steps != Steps::None);
    const auto offerStep = [&](const char* name, bool exists, unsigned place,
                               void (WordCardHandler::*step)()) {
        engine::Node& button = steps->child(name);
        // The order of the tests matters: at place 0 the place before wraps round to a huge
        // number, and `exists` keeps it from being looked up. Within a course, the button to the
        // next word is hidden on the course's last word, since the word after it has another
        // course.
        button.setVisible(exists && (_steps == Steps::AcrossCourses ||
                                     CourseWord::at(place).course == word.course));
        _presses += onPressWithClick(button, std::bind_front(step, this));
    };
    offerStep("prev_word", word.place() > 0, word.place() - 1, &WordCardHandler::prevWord);
    offerStep("next_word", word.place() + 1 < CourseWord::total, word.place() + 1,
              &WordCardHandler::nextWord);
}

void WordCardHandler::BgDown() {
    // The card is gone before the callback runs, so the callback finds no card open.
    removeCareShow();
    _returnFun();
}

void WordCardHandler::stopFun() {
    if (_card) {
        _card->pause();
    }
}

void WordCardHandler::continueFun() {
    if (_card) {
        _card->resume();
    }
}

void WordCardHandler::removeCareShow() {
    _presses = {};
    _card.reset();
}

} // namespace lessons
