#include "lessons/classroom/ClassroomModule.h"

namespace lessons {

void ClassroomModule::initClassroomAnimation() {}

void ClassroomModule::stopFun() {}

void ClassroomModule::continueFun() {}

void ClassroomModule::leaveFun() {}

} // namespace lessons
