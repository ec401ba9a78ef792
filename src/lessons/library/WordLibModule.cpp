#include "lessons/library/WordLibModule.h"

namespace lessons {

void WordLibModule::initGuideScene() {}

void WordLibModule::leaveFun() {}

} // namespace lessons
