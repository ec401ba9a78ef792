#pragma once

#include "lessons/CourseWord.h"
#include "lessons/classroom/ClassroomKeys.h"

namespace lessons {

// The classroom's last stage: the characters come on one by one, and then each speaks when pressed.
class Review {
public:
    // `course` counts from 0. `onSkip` may destroy the review.
    Review(engine::ClipPtr root, unsigned course, services::TemporarySounds& voice,
           ClassroomKeys& keys, engine::Callback onSkip);

    void setPaused(bool paused);

private:
    engine::Clip& item(unsigned index) const;
    engine::Node& skipButton() const { return _root->child("skip_btn"); }
    void ComAnimationEvent();

    engine::ClipPtr _root;
    unsigned _course;
    services::TemporarySounds& _voice;
    ClassroomKeys& _keys;
    engine::Callback _onSkip;
    services::PlayThrough _animation;
    engine::Connections _presses;
    engine::Connection _skipTap;
};

} // namespace lessons
