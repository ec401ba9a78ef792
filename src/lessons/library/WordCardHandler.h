#pragma once

#include "lessons/library/WordCard.h"

#include <optional>

namespace lessons {

// Opens a word card, steps from it to the neighbouring words, and closes it.
class WordCardHandler {
public:
    // How far the buttons to the previous and the next word lead.
    enum class Steps { None, WithinCourse, AcrossCourses };

    // `returnFun` is called when the child closes the card.
    void initWordCard(engine::Container& layer, CourseWord word, Steps steps,
                      engine::Callback returnFun);
    // These three do nothing without a card.
    void stopFun();
    void continueFun();
    void removeCareShow();

private:
    void initCare(engine::Container& layer, CourseWord word);
    void prevWord() { initCare(*_layer, CourseWord::at(_word.place() - 1)); }
    void nextWord() { initCare(*_layer, CourseWord::at(_word.place() + 1)); }
    void BgDown();

    Steps _steps = Steps::None;
    engine::Container* _layer = nullptr; // with the card that is shown
    CourseWord _word;
    engine::Callback _returnFun;
    std::optional<WordCard> _card;
    engine::Connections _presses;
};

} // namespace lessons
