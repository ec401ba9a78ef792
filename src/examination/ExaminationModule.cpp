#include "examination/ExaminationModule.h"

namespace examination {

void ExaminationModule::initGuideScene() {}

void ExaminationModule::leaveFun() {}

} // namespace examination
