/*
 * Runs the return and menu buttons above a course as a small state machine: idle, window open or
 * question open. Non-empty _presses marks idle, and holdApp is the gate out of it, dropping the
 * presses and pausing the app. The menu path slides the window down, swaps in its buttons when it
 * has landed and slides it back up; the return path asks through _affirm. becomeIdle attaches the
 * presses again, so a path that stays in the course has to end there.
 */
#include "menus/MenuFrameHandler.h"

#include "services/Services.h"

namespace menus {

using namespace services;

namespace {

constexpr double windowUp = -520;
constexpr double windowDown = 0;
constexpr double slideSeconds = 0.2;

} // namespace

void MenuFrameHandler::addFrameBtnHandler() {
    if (_frame) {
        return;
    }
    _frame =
        LoadMovieClip::loadIfReadable(&mainClass().get_atTheTopContainer_mc(), "$_menuFrameMc");
    if (!_frame) {
        // A damaged install: the course goes on without its frame, and the back key, which acts
        // for the return button, leads to the course menu at once.
        accessor().store_frameBtnArr(
            {{engine::Container::create("return_btn"), [this] { returnWithoutFrame(); }}});
        return;
    }
    _frame->setName("menuFrame");
    window().setY(windowUp);
    // The frame number is the course number, so course 2 shows frame 2 of these four clips.
    for (const char* name : {"picbook_mc", "word_mc", "game_mc", "course_name"}) {
        window().clip(name).gotoAndStop(static_cast<int>(mainClass().get_uint_currentCourse()));
    }
    // These callbacks are stored apart from _presses, so they can still arrive during a dialog;
    // holdApp then turns them away.
    accessor().store_frameBtnArr({{_frame->child("return_btn").shared(), [this] { returnDown(); }},
                                  {_frame->child("menu_btn").shared(), [this] { MeunDown(); }}});
    becomeIdle();
}

void MenuFrameHandler::removeFrameBtnHandler() {
    if (!_frame) {
        return;
    }
    // The slide's end callbacks reach into _frame, so it is cancelled before the frame goes.
    _slide.cancel();
    _windowInput = {};
    _presses = {};
    // removeAffirmMc hides the overlay, a child of _frame, and so must run while _frame is set.
    if (_affirm) {
        removeAffirmMc();
    }
    std::exchange(_frame, {})->removeFromParent();
}

void MenuFrameHandler::becomeIdle() {
    overlay().hide();
    window().hide();
    _presses += _frame->child("return_btn").onPress([this] { returnDown(); });
    _presses += _frame->child("menu_btn").onPress([this] { MeunDown(); });
}

bool MenuFrameHandler::holdApp() {
    if (_presses.empty()) {
        return false;
    }
    _presses = {};
    accessor().clickSoundHandler();
    mainClass().stopFun();
    mainClass().change_currentStopStateBol(true);
    overlay().show();
    return true;
}

void MenuFrameHandler::MeunDown() {
    if (holdApp()) {
        window().show();
        // Until the window is down, the keys must not reach the paused lesson.
        _windowInput = dialogInput("_menuWindowBtn", {});
        _slide.CommonMove(window(), engine::Property::Y, windowUp, windowDown, slideSeconds,
                          [this] { TweenComHandler(); });
    }
}

void MenuFrameHandler::TweenComHandler() {
    const auto part = [this](const char* name, const char* type) {
        return KeyData(window().child(name), "01", [this, type] { choosePart(type); });
    };
    // Replaces the empty list that kept the keys blocked during the slide.
    _windowInput = dialogInput("_menuWindowBtn",
                               {part("picbook_mc", ModuleEvent::LOAD_COURSE_PICBOOKS),
                                part("word_mc", ModuleEvent::LOAD_COURSE_LEARN),
                                part("game_mc", ModuleEvent::LOAD_GAME_MODULE),
                                {window().child("close_btn"), "01", [this] { closeClick(); }}});
    window().child("close_btn").show();
}

void MenuFrameHandler::removeMenu() {
    // The app resumes before the window has left the screen, but the two frame buttons stay dead
    // until the slide ends in becomeIdle.
    mainClass().continueFun();
    mainClass().change_currentStopStateBol(false);
    _windowInput = {};
    window().child("close_btn").hide();
    _slide.CommonMove(window(), engine::Property::Y, windowDown, windowUp, slideSeconds,
                      [this] { becomeIdle(); });
}

void MenuFrameHandler::closeClick() {
    removeMenu();
    accessor().clickSoundHandler();
}

void MenuFrameHandler::choosePart(const char* type) {
    // closeClick resumes the app and starts the window upward; the app is then stopped again
    // before the new part is chosen.
    closeClick();
    keys().clearAllInteractiveList();
    mainClass().stopFun();
    mainClass().SecondarySelectTypeFun(type);
}

void MenuFrameHandler::returnDown() {
    if (!holdApp()) {
        return;
    }
    try {
        _affirm.emplace(
            mainClass().get_atTheTopContainer_mc(), "$_affirmMc", "_affirmMcBtn",
            [this] { returnYesClick(); }, [this] { returnNoClick(); });
    } catch (const std::exception& error) {
        // A damaged install that cannot ask goes back to the course menu, as yes would.
        engine::reportFault(error.what());
        // _affirm is still empty here, and resetting an empty optional does nothing, so the yes
        // path works without a dialog.
        returnYesClick();
    }
}

void MenuFrameHandler::removeAffirmMc() {
    mainClass().change_currentStopStateBol(false);
    overlay().hide();
    _affirm.reset();
}

void MenuFrameHandler::returnYesClick() {
    // With _affirm reset here, removeFrameBtnHandler at the end skips its own dialog cleanup.
    removeAffirmMc();
    keys().clearAllInteractiveList();
    accessor().clickSoundHandler();
    accessor().get_fun_stopFun();
    accessor().get_fun_MainSelectType(MenuType::courseMenu);
    removeFrameBtnHandler();
}

void MenuFrameHandler::returnWithoutFrame() {
    keys().clearAllInteractiveList();
    accessor().get_fun_stopFun();
    accessor().get_fun_MainSelectType(MenuType::courseMenu);
}

void MenuFrameHandler::returnNoClick() {
    mainClass().continueFun();
    accessor().clickSoundHandler();
    removeAffirmMc();
    becomeIdle();
}

} // namespace menus
