#pragma once

#include "services/shell/Interfaces.h"

namespace examination {

// The way into the word test and out of it.
class ExaminationModule : public services::IExaminationModule {
public:
    void initGuideScene() override;
    void leaveFun() override;
};

} // namespace examination
