#pragma once

#include "services/motion/PlayThrough.h"
#include "services/shell/Interfaces.h"
#include "services/shell/LoadSwf.h"

namespace menus {

// The animation that closes a course. The course counts as completed as soon as it starts.
class ExpandInterfaceHandler : public services::IPausableScene {
public:
    void loadExpandInterface();

    void stopFun() override { _animation.pause(); }
    void continueFun() override { _animation.resume(); }
    void leaveFun() override;

private:
    services::LoadSwf _loadSwf;
    services::PlayThrough _animation;
};

} // namespace menus
