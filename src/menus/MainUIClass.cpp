/*
 * Shows the title screen and turns one click or key press into a move to the course menu or the
 * parents' zone. Both input paths end in takeChoice, which closes them together so that a second
 * press finds nothing to trigger. A pause drops the clicks and leaves the key list in place, and
 * _waiting tells continueFun whether the clicks may come back.
 */
#include "menus/MainUIClass.h"

#include "services/Services.h"

namespace menus {

using namespace services;

void MainUIClass::loadMainUI() {
    accessor().get_fun_loadingShow();
    _loadSwf.SwfLoadHandler(scenePath("swfs/MainUI"),
                            std::bind_front(&MainUIClass::initMainUI, this));
}

void MainUIClass::initMainUI(const engine::ClipPtr& root, engine::Callback unload) {
    accessor().takeOverScreen(ModuleEvent::CURRENT_MAINUI_MODULE);
    _root = root;
    _unload = std::move(unload);
    mainClass().new_prevRemoveFun(_unload);

    root->clip("start_mc").gotoAndStop(1);
    // Focus starts at index 1 of the list, which is start_mc.
    _keys = keys().hold({"MainUIClass",
                         1,
                         {{root->child("ParentsZone_btn"), "01", [this] { ParentsZoneDown(); }},
                          {root->child("start_mc"), "02", [this] { startClick(); }}}});
    _waiting = true;
    listenForClicks();
}

void MainUIClass::listenForClicks() {
    _clicks = {};
    _clicks += _root->child("ParentsZone_btn").onClick([this] { ParentsZoneDown(); });
    _clicks += _root->child("start_mc").onClick([this] { startClick(); });
}

void MainUIClass::takeChoice() {
    _waiting = false;
    _keys = {};
    _clicks = {};
    accessor().clickSoundHandler();
}

void MainUIClass::startClick() {
    takeChoice();
    engine::Clip& start = _root->clip("start_mc");
    start.gotoAndPlay(2);
    // The menu opens when the clip has finished; leaveFun cancels this animation, and the menu is
    // then not opened.
    _startAnimation.start(start,
                          [this] { mainClass().MainSelectTypeFun(MenuType::courseMenu, _unload); });
}

void MainUIClass::ParentsZoneDown() {
    takeChoice();
    mainClass().MainSelectTypeFun(MenuType::parentsZone, _unload);
}

void MainUIClass::stopFun() {
    _clicks = {};
}

void MainUIClass::continueFun() {
    if (_waiting) {
        listenForClicks();
    }
}

void MainUIClass::leaveFun() {
    _loadSwf.abandon();
    _startAnimation.cancel();
    _waiting = false;
    _keys = {};
    _clicks = {};
    _root = {};
}

} // namespace menus
