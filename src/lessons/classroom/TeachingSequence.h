#pragma once

#include "lessons/classroom/ControlPanel.h"
#include "lessons/classroom/TermPanel.h"

namespace lessons {

// Teaches one character: its sound, its stroke order, and its terms one by one. The board, the
// panel and the voice are paused and cancelled by their owner.
class TeachingSequence {
public:
    TeachingSequence(ControlPanel& board, TermPanel& panel, services::TemporarySounds& voice)
        : _board(board), _panel(panel), _voice(voice) {}
    TeachingSequence(const TeachingSequence&) = delete;
    TeachingSequence& operator=(const TeachingSequence&) = delete;

    // `onTaught` comes after the last term, with the panel still down.
    void start(CourseWord word, engine::Callback onTaught);
    void cancel() { _wait = {}; }

private:
    void playTerm(unsigned term);
    void afterTerm();
    void say(const std::string& sound, engine::Callback then);
    void waitUntil(std::function<bool()> done, engine::Callback then);

    ControlPanel& _board;
    TermPanel& _panel;
    services::TemporarySounds& _voice;
    CourseWord _word;
    engine::Callback _onTaught;
    engine::Connection _wait;
};

} // namespace lessons
