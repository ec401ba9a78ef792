#pragma once

#include "lessons/classroom/ClassroomKeys.h"
#include "lessons/classroom/TeachingSequence.h"
#include "lessons/classroom/WordList.h"

namespace lessons {

// The classroom's middle stage: the child chooses a character, is taught it, and then studies it
// alone.
class Lesson {
public:
    struct Handlers {
        std::function<void(unsigned index)> onTaught;
        engine::Callback onContinue; // may destroy the lesson
    };

    // `course` counts from 0.
    Lesson(engine::ClipPtr root, unsigned course, services::TemporarySounds& voice,
           ClassroomKeys& keys, Handlers handlers);

    void setPaused(bool paused);
    void SoundPlayCom();

private:
    using Items = ClassroomKeys::Items;

    // What takes taps, unless the lesson is paused.
    struct Live {
        bool words = true;
        bool board = false;
        bool panel = false;
    };

    void initClassroomLearn();
    void paintAhead(unsigned index);
    void SelectWord(unsigned index);
    void changeWord();
    void finishTeaching();
    void StopPicMoveCom();
    void continueClick();

    void controlHornClick();
    void controlOrderClick();
    void controlWriteClick();
    void controlEliminateClick();
    void controlSpeechClick(unsigned term);

    void picHornClick();
    void picPrevClick() { picStepClick(_panel.term() - 1); }
    void picNextClick() { picStepClick(_panel.term() + 1); }
    void picStepClick(unsigned term);
    void picCloseClick();

    // Each of these is both a part of a focus list and what answers a tap.
    Items wordItems(const char* group, const char* continueGroup);
    Items boardItems();
    Items panelItems();
    void showSelfStudyKeys();
    void listen(Live live);
    // Attaches the taps of the self-study controls; `listen` detaches them with the rest.
    void controlList();
    void answerTaps(const Items& items);

    engine::ClipPtr _root;
    services::TemporarySounds& _voice;
    ClassroomKeys& _keys;
    Handlers _handlers;
    WordList _words;
    ControlPanel _board;
    TermPanel _panel;
    TeachingSequence _sequence;
    CourseWord _chosen;
    Live _live;
    bool _paused = false;
    engine::Connections _taps;
};

} // namespace lessons
