/*
 * Plays the start-up file through once and hands its unload function on at the end.
 */
#include "menus/LogoAnimationClass.h"

#include "services/Services.h"

namespace menus {

using namespace services;

void LogoAnimationClass::initLogo(const std::function<void(engine::Callback)>& nextFun) {
    accessor().get_fun_loadingShow();
    const auto play = [this, nextFun](const engine::ClipPtr& root, const engine::Callback& unload) {
        accessor().get_fun_removeLoading();
        // Registered before playback, so the main class has the unload function even if the
        // animation is cancelled.
        mainClass().new_prevRemoveFun(unload);
        _animation.start(*root, [nextFun, unload] { nextFun(unload); });
    };
    _loadSwf.SwfLoadHandler(scenePath("swfs/publicResource/LogoAnimation"), play);
}

} // namespace menus
