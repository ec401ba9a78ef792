#pragma once

#include "lessons/classroom/Lesson.h"
#include "lessons/classroom/Review.h"

#include <bitset>

namespace lessons {

// The classroom of the current course: an introduction, the lesson and a review, each a file.
class ClassroomModule : public services::IPausableScene {
public:
    void initClassroomAnimation();
    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;

private:
    using Stage = void (ClassroomModule::*)(const engine::ClipPtr& root);

    void load(const char* file, Stage start);
    void startAnimationEvent(const engine::ClipPtr& root);
    void bookAnimationEvent();
    void startLearnEvent(const engine::ClipPtr& root);
    void startComAnimationEvent(const engine::ClipPtr& root);
    void continueClick();
    void handOver();

    void setPaused(bool paused);
    void silence();
    void SoundPlayCom();
    void writeStatistics() const;
    unsigned get_endProportion() const;

    unsigned _readNum = 1;
    std::bitset<CourseWord::perCourse> _endProportionArr; // taught during this visit
    bool _stopBol = false;
    bool _handedOver = false;
    engine::Callback _removeFun; // unloads the file that is shown
    services::LoadSwf _loadSwf;
    services::AddItemsTimer _addItemsTimer;
    services::TemporarySounds _temporarySounds{[this] { SoundPlayCom(); }};
    ClassroomKeys _keys;

    // At most one of these runs, and none while a file loads.
    services::PlayThrough _intro;
    std::optional<Lesson> _lesson;
    std::optional<Review> _review;
};

} // namespace lessons
