#pragma once

#include "services/shell/Interfaces.h"

namespace lessons {

// The picture book of the current course.
class PictureBookModule : public services::IPausableScene {
public:
    void loadPicBookAnimation();
    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;
};

} // namespace lessons
