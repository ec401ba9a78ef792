#pragma once

#include "menus/Confirmation.h"
#include "services/motion/ParabolicCurve.h"

#include <optional>

namespace menus {

// The two buttons that stay above a course: return, which asks whether to leave it, and menu, which
// slides down a window with its three parts. Both hold the app paused.
class MenuFrameHandler {
public:
    // The menu window slides while the scene under it is paused.
    MenuFrameHandler() { _slide.pinScope(nullptr); }

    // Builds the frame unless it is present.
    void addFrameBtnHandler();
    // Takes it away, whatever it is doing. The app is not resumed.
    void removeFrameBtnHandler();
    // The frame shows from the moment it is built, so there is nothing to do.
    void get_showHandlerFun() const {}

private:
    void becomeIdle();
    // Pauses the app for a dialog. False, and nothing happens, unless the frame is idle.
    bool holdApp();

    void MeunDown();
    void TweenComHandler();
    void removeMenu();
    void choosePart(const char* type);
    void closeClick();

    void returnDown();
    void removeAffirmMc();
    void returnYesClick();
    void returnNoClick();
    void returnWithoutFrame();

    engine::Clip& window() const { return _frame->clip("menuWindow_mc"); }
    engine::Node& overlay() const { return _frame->child("pembrook_mc"); }

    engine::ClipPtr _frame;
    engine::Connections _presses; // attached while the frame is idle
    engine::Connections _windowInput;
    services::ParabolicCurve _slide;
    std::optional<Confirmation> _affirm;
};

} // namespace menus
