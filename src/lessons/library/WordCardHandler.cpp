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
    removeCareShow();
    engine::Clip& card = _card.emplace(layer, word).clip();
    _presses += onPressWithClick(card.child("bg_mc"), [this] {
        removeCareShow();
        _returnFun();
    });

    const engine::ClipPtr steps = LoadMovieClip::sceneLoadHandler(&card, "$_wordCardGoto_mc");
    steps->setVisible(_steps != Steps::None);
    const auto offerStep = [&](const char* name, bool exists, unsigned place) {
        const CourseWord target = CourseWord::at(place);
        engine::Node& button = steps->child(name);
        button.setVisible(exists &&
                          (_steps == Steps::AcrossCourses || target.course == word.course));
        _presses += onPressWithClick(button, [this, &layer, target] { initCare(layer, target); });
    };
    offerStep("prev_word", word.place() > 0, word.place() - 1);
    offerStep("next_word", word.place() + 1 < CourseWord::total, word.place() + 1);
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
