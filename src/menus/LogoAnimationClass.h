#pragma once

#include "menus/AnimationScene.h"

namespace menus {

// The animation at start-up.
class LogoAnimationClass : public AnimationScene {
public:
    // `nextFun` gets the logo's remove function when the animation has ended.
    void initLogo(const std::function<void(engine::Callback)>& nextFun);
};

} // namespace menus
