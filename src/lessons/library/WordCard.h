#pragma once

#include "lessons/CourseWord.h"
#include "lessons/ink/InkPad.h"

namespace lessons {

// The card of one word: its sound, its stroke order, its terms and a pad to write it on. It is on
// its layer for as long as it lives.
class WordCard {
public:
    WordCard(engine::Container& layer, CourseWord word);
    ~WordCard() { _card->removeFromParent(); }

    engine::Clip& clip() const { return *_card; }
    void pause();
    void resume();

private:
    void HornDown() { say(_word.sound(), _card->clip("horn_mc")); }
    void termsDown() { say(_word.termSound(_term), termHorn()); }
    void NextDown() { showTerm(_term + 1); }
    void PrevDown() { showTerm(_term - 1); }
    void RubberDown() { _ink.clear(); }
    void onmousedown(const engine::PointerEvent& press);
    void say(const std::string& sound, engine::Clip& horn);
    void restHorn();
    void showTerm(unsigned term);
    void OrderDown();
    void orderPlayEvent();
    void rewindOrder();

    engine::Clip& termHorn() const { return _card->clip("terms_pic/horn_mc"); }

    CourseWord _word;
    engine::ClipPtr _card;
    InkPad _ink;
    services::TemporarySounds _sounds{[this] { restHorn(); }};
    engine::Clip* _soundingHorn = nullptr;
    unsigned _term = 0;
    bool _stopBol = false;
    engine::Connection _orderStep;
    engine::Connections _presses;
};

} // namespace lessons
