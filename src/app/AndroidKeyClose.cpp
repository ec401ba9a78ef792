/*
 * Gives the back and menu keys one of three effects: the diverted callback if one is set, the quit
 * question outside a course, or the first frame button's handler inside one. It also pauses the
 * owner while the app is in the background or the question is open. addClose must run first,
 * because the handlers use the owner it stores.
 */
#include "app/AndroidKeyClose.h"

#include "services/Services.h"

namespace app {

using namespace services;

namespace {

bool inCourse(std::string_view state) {
    return state == ModuleEvent::CURRENT_PICBOOKS_MODULE ||
           state == ModuleEvent::CURRENT_LEARN_MODULE || state == ModuleEvent::CURRENT_GAME_MODULE;
}

} // namespace

void AndroidKeyClose::addClose(IMainClass& owner, engine::Stage& stage) {
    _owner = &owner;
    _listeners += stage.keyDown.connect([this](engine::Key key) { keyHandler(key); });
    _listeners += stage.deactivated.connect([this, &stage] {
        // Only from now on, so that the activation at launch is not answered.
        _activation = stage.activated.connect([this] { ActivateEvent(); });
        DeActIvateEvent();
    });
}

void AndroidKeyClose::keepOnTop() {
    if (_quitConsult) {
        _quitConsult->raise();
    }
}

void AndroidKeyClose::keyHandler(engine::Key key) {
    // A press while the question is open is dropped, so the question is never built over itself.
    if ((key != engine::Key::Back && key != engine::Key::Menu) || _quitConsult) {
        return;
    }
    if (_wayBack) {
        _wayBack();
    } else if (!inCourse(_owner->get_currentStateStr())) {
        askWhetherToQuit();
    } else if (const auto& buttons = accessor().get_frameBtnArr(); !buttons.empty()) {
        callIfSet(buttons.front().handler);
    }
}

void AndroidKeyClose::askWhetherToQuit() {
    // Remembers whether the question makes the pause. If the app was already held, this is false,
    // and CloseWindow leaves that hold in place.
    _stopBol = !_owner->get_currentStopStateBol();
    if (_stopBol) {
        _owner->stopFun();
        _owner->change_currentStopStateBol(true);
    }
    try {
        _quitConsult.emplace(
            _owner->root(), "$_quitConsultMc", "quitConsultKey", [this] { CloseSoftware(); },
            [this] { CloseWindow(); });
    } catch (const std::exception& error) {
        // A damaged install that cannot ask: back ends the app, as it would without this handler.
        engine::reportFault(error.what());
        CloseSoftware();
    }
}

void AndroidKeyClose::CloseSoftware() {
    _quitConsult.reset();
    engine::host().exit();
}

void AndroidKeyClose::CloseWindow() {
    _quitConsult.reset();
    if (_stopBol) {
        _owner->change_currentStopStateBol(false);
        _owner->continueFun();
    }
}

void AndroidKeyClose::DeActIvateEvent() {
    if (!_quitConsult) {
        _owner->stopFun();
    }
}

void AndroidKeyClose::ActivateEvent() {
    // A hold made before the app went to the background outlasts the return, and so does the
    // question's own pause.
    if (!_owner->get_currentStopStateBol() && !_quitConsult) {
        _owner->continueFun();
    }
}

} // namespace app
