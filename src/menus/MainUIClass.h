#pragma once

#include "services/motion/PlayThrough.h"
#include "services/shell/Interfaces.h"
#include "services/shell/LoadSwf.h"

namespace menus {

// The title screen: a start button, and the door to the parents' zone.
class MainUIClass : public services::IPausableScene {
public:
    void loadMainUI();

    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;

private:
    void initMainUI(const engine::ClipPtr& root, engine::Callback unload);
    void listenForClicks();
    void takeChoice();
    void startClick();
    void ParentsZoneDown();

    services::LoadSwf _loadSwf;
    engine::ClipPtr _root;
    engine::Callback _unload;
    bool _waiting = false; // for one of the two buttons
    engine::Connections _clicks;
    engine::Connection _keys;
    services::PlayThrough _startAnimation;
};

} // namespace menus
