#pragma once

#include "services/shell/Interfaces.h"

namespace lessons {

// The classroom lesson of the current course.
class ClassroomModule : public services::IPausableScene {
public:
    void initClassroomAnimation();
    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;
};

} // namespace lessons
