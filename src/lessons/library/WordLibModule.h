#pragma once

#include "services/shell/Interfaces.h"

namespace lessons {

// The way into the word library and out of it.
class WordLibModule : public services::IWordLibModule {
public:
    void initGuideScene() override;
    void leaveFun() override;
};

} // namespace lessons
