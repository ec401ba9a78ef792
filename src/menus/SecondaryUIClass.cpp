#include "menus/SecondaryUIClass.h"

#include "services/Services.h"

namespace menus {

using namespace services;

namespace {

constexpr unsigned offeredCourses = 3;

struct ModuleButton {
    const char* name;
    const char* type;
    // What the module shows first, across the stage, where its pictures take long to draw: they
    // are drawn ahead while its announcement plays.
    const char* sideFrame = nullptr; // the side frame's label in the module
    std::array<const char*, 2> firstViews{};
};

constexpr std::array moduleButtons{
    ModuleButton{"word_btn", ModuleEvent::LOAD_WORD_MODULE},
    ModuleButton{"examination_btn",
                 ModuleEvent::LOAD_EXAMINATION_MODULE,
                 ModuleEvent::CURRENT_EXAMINATION_MODULE,
                 {"$_chooseWordView_examinationModule", "$_gameBack1_examinationModule"}},
    ModuleButton{"reward_btn", ModuleEvent::LOAD_REWARD_MODULE}};

} // namespace

void SecondaryUIClass::loadSecondaryUI(Selector selector) {
    _selector = std::move(selector);
    _pendingModule.reset();
    accessor().get_fun_loadingShow();
    _loadSwf.SwfLoadHandler(scenePath("swfs/SecondaryUI"),
                            std::bind_front(&SecondaryUIClass::show, this));
}

void SecondaryUIClass::show(const engine::ClipPtr& root, engine::Callback unload) {
    accessor().takeOverScreen(ModuleEvent::CURRENT_SECONDARYUI_MODULE);
    _tipHalted = false;
    // The remove function of a lesson has only just run, and may have switched the keys off.
    keys().setKeyboardEnabled(true);
    _root = root;
    _unload = std::move(unload);
    _ahead.drop();
    showNewRewardTip();
    for (unsigned index = 0; index < offeredCourses; ++index) {
        tile(index).gotoAndStop(static_cast<int>(index) + 1);
    }
    listenForKeys();
    listenForClicks();
}

void SecondaryUIClass::showNewRewardTip() {
    engine::Clip& tip = _root->clip("newTips_mc");
    tip.setInputEnabled(false);
    tip.setVisible(progress().get_newReward());
    if (tip.visible()) {
        tip.gotoAndPlay(2);
    } else {
        tip.stop();
    }
}

engine::Clip& SecondaryUIClass::tile(unsigned index) const {
    return _root->clip("course_" + std::to_string(index) + "_mcs");
}

void SecondaryUIClass::listenForKeys() {
    std::vector<KeyData> items{{_root->child("main_btn"), "01", [this] { chooseMain(); }}};
    for (unsigned index = 0; index < offeredCourses; ++index) {
        items.emplace_back(tile(index), "02", [this, index] { startCourse(index); });
    }
    _keys = keys().hold({"SecondaryUIClass", 1, std::move(items)});
}

void SecondaryUIClass::listenForClicks() {
    _clicks = {};
    dropChoice();
    _clicks += _root->child("main_btn").onClick([this] { chooseMain(); });
    for (const ModuleButton& button : moduleButtons) {
        _clicks += _root->child(button.name).onClick([this, button] {
            // It stays down while it is announced, so that the child sees that it was taken.
            _root->clip(button.name).setPressed(true);
            chooseModule(button.type);
        });
    }
    for (unsigned index = 0; index < offeredCourses; ++index) {
        _clicks += tile(index).onClick([this, index] { startCourse(index); });
    }
}

// A choice that a pause has dropped leaves nothing behind: its button comes up, and the reward tip
// that it halted goes on.
void SecondaryUIClass::dropChoice() {
    for (const ModuleButton& button : moduleButtons) {
        _root->clip(button.name).setPressed(false);
    }
    if (std::exchange(_tipHalted, false)) {
        _root->clip("newTips_mc").play();
    }
}

void SecondaryUIClass::startCourse(unsigned index) {
    accessor().get_fun_courseSelect(index + 1);
    select(ModuleEvent::LOAD_COURSE_PICBOOKS);
}

void SecondaryUIClass::chooseMain() {
    accessor().clickSoundHandler();
    select(MenuType::mainMenu);
}

void SecondaryUIClass::chooseModule(const std::string& type) {
    accessor().clickSoundHandler();
    stopFun();
    // The menu's own lines give way to the announcement.
    _root->clip("invitation_mc").stop();
    engine::Clip& tip = _root->clip("newTips_mc");
    _tipHalted = tip.playing();
    tip.stop();
    _pendingModule = type;
    paintAhead(type);
    const std::string announcement = "$_" + type + "_mp3";
    if (!engine::hasSymbol(announcement)) {
        // A damaged install: the module comes without its announcement.
        engine::reportFault("the sound " + announcement + " is missing");
        SoundPlayCom();
        return;
    }
    _announcement.makeGameSound(announcement);
}

void SecondaryUIClass::paintAhead(const std::string& type) {
    const auto button = std::ranges::find_if(
        moduleButtons, [&type](const ModuleButton& button) { return button.type == type; });
    if (button == moduleButtons.end()) {
        return;
    }
    if (button->sideFrame) {
        // Held until the menu shows again.
        _ahead.ask(button->sideFrame, button->firstViews);
    }
}

void SecondaryUIClass::SoundPlayCom() {
    if (const auto type = std::exchange(_pendingModule, {})) {
        select(*type);
    }
}

void SecondaryUIClass::select(std::string type) {
    leaveFun();
    callIfSet(_selector, std::move(type), [this] { removeFun(); });
}

void SecondaryUIClass::removeFun() {
    callIfSet(std::exchange(_unload, {}));
}

void SecondaryUIClass::stopFun() {
    _clicks = {};
    _announcement.stopGameSound();
}

void SecondaryUIClass::continueFun() {
    if (_root) {
        listenForClicks();
    }
}

void SecondaryUIClass::leaveFun() {
    _loadSwf.abandon();
    stopFun();
    _keys = {};
    _root = {};
}

} // namespace menus
