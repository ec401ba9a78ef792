#pragma once

#include "services/motion/PlayThrough.h"
#include "services/shell/Interfaces.h"
#include "services/shell/LoadSwf.h"

namespace menus {

// A scene that is one animation, loaded from its file and played through once.
class AnimationScene : public services::IPausableScene {
public:
    void leaveFun() override {
        _loadSwf.abandon();
        _animation.cancel();
    }

protected:
    services::LoadSwf _loadSwf;
    services::PlayThrough _animation;
};

} // namespace menus
