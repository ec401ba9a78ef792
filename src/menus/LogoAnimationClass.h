#pragma once

#include "services/motion/PlayThrough.h"
#include "services/shell/Interfaces.h"
#include "services/shell/LoadSwf.h"

namespace menus {

// The animation at start-up.
class LogoAnimationClass : public services::IPausableScene {
public:
    // `nextFun` gets the logo's remove function when the animation has ended.
    void initLogo(std::function<void(engine::Callback)> nextFun);

    void stopFun() override { _animation.pause(); }
    void continueFun() override { _animation.resume(); }
    void leaveFun() override;

private:
    services::LoadSwf _loadSwf;
    services::PlayThrough _animation;
};

} // namespace menus
