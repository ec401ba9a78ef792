#pragma once

#include "menus/Confirmation.h"
#include "services/shell/IMainClass.h"

#include <optional>

namespace app {

// Answers the back and menu keys, and the app's going to the background and coming back.
class AndroidKeyClose {
public:
    void addClose(services::IMainClass& owner, engine::Stage& stage);
    // Puts the quit confirmation, if it is open, back above the owner's other children.
    void keepOnTop();
    // While it is set, the back and menu keys call it instead.
    void divertBack(engine::Callback wayBack) { _wayBack = std::move(wayBack); }

private:
    void keyHandler(engine::Key key);
    void askWhetherToQuit();
    void CloseSoftware();
    void CloseWindow();
    void DeActIvateEvent();
    void ActivateEvent();

    services::IMainClass* _owner = nullptr;
    std::optional<menus::Confirmation> _quitConsult;
    bool _stopBol = false; // the quit confirmation made the pause
    engine::Connections _listeners;
    engine::Connection _activation;
    engine::Callback _wayBack;
};

} // namespace app
