/*
 * Shows a four-tab screen and keeps its clicks and its key list in step. chooseTab is the centre:
 * it records _tab, moves the clips to that tab, then rebuilds both inputs from controls(), which
 * reads _tab and therefore has to run after it is set. A pause drops the clicks, and continueFun
 * rebuilds them for the same tab. _root is set while the screen is up, and closing hands the
 * unload function to _returnFun.
 */
#include "menus/ParentsZoneClass.h"

#include "services/Services.h"

#include <algorithm>

namespace menus {

using namespace services;

namespace {

// One row per tab; initialFocus is an index into what controls() returns for it. With Enactment
// shown the list is close, introduction, about, more, music switch, so 4 starts on the switch;
// with Introduction shown, 5 is the next button. A change to the order in controls() has to be
// matched here.
struct TabNames {
    const char* clip;
    const char* label;
    const char* focusList;
    int initialFocus;
};

// In the order of ParentsZoneClass::Tab.
constexpr std::array<TabNames, 4> tabs{{
    {"enactment_mc", "enactment_label", "enactmentKey", 4},
    {"introduction_mc", "introduction_label", "introductionKey", 5},
    {"about_mc", "about_label", "aboutKey", 3},
    {"more_mc", "more_label", "moreKey", 1},
}};

constexpr int switchOnFrame = 1;
constexpr int switchOffFrame = 2;

constexpr const char* musicSwitch = "bgSound_mc";
constexpr const char* coursePages = "introduce_mc/course_pic";
constexpr const char* prevButton = "introduce_mc/prev_btn";
constexpr const char* nextButton = "introduce_mc/next_btn";

} // namespace

void ParentsZoneClass::loadParentsZone(std::function<void(engine::Callback)> returnFun) {
    _returnFun = std::move(returnFun);
    accessor().get_fun_loadingShow();
    _loadSwf.SwfLoadHandler(scenePath("swfs/patriarchDistrict/PatriarchDistrict"),
                            std::bind_front(&ParentsZoneClass::startParentsZone, this));
}

void ParentsZoneClass::startParentsZone(const engine::ClipPtr& root, engine::Callback unload) {
    accessor().takeOverScreen(ModuleEvent::CURRENT_PARENTS_MODULE);
    _root = root;
    _unloadZoneFun = std::move(unload);
    chooseTab(Tab::Enactment);
}

void ParentsZoneClass::initParentsZoneBtn() {
    for (const TabNames& tab : tabs) {
        engine::Clip& clip = _root->clip(tab.clip);
        clip.setTouchable(true);
        clip.gotoAndStop(1);
    }
}

void ParentsZoneClass::chooseTab(Tab tab) {
    const TabNames& names = tabs.at(static_cast<std::size_t>(tab));
    _tab = tab;
    // All four tab clips go back to frame 1, so the nextFrame below puts the chosen one on frame
    // 2.
    initParentsZoneBtn();
    _root->gotoAndStop(names.label);
    engine::Clip& chosen = _root->clip(names.clip);
    chosen.nextFrame();
    chosen.setFilters({});
    accessor().clickSoundHandler();

    if (tab == Tab::Enactment) {
        _root->clip(musicSwitch).gotoAndStop(progress().musicOn() ? switchOnFrame : switchOffFrame);
    } else if (tab == Tab::Introduction) {
        _root->clip(coursePages).gotoAndStop(1);
        _root->child(prevButton).hide();
        _root->child(nextButton).show();
    }

    keys().clearAllInteractiveList();
    keys().addNewInteractiveList({names.focusList, names.initialFocus, controls()});
    listenForClicks();
}

std::vector<KeyData> ParentsZoneClass::controls() {
    std::vector<KeyData> items{{_root->child("close_btn"), "01", [this] { CloseHandler(); }}};
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (const auto tab = static_cast<Tab>(index); tab != _tab) {
            items.emplace_back(_root->child(tabs[index].clip), "02",
                               [this, tab] { chooseTab(tab); });
        }
    }
    if (_tab == Tab::Enactment) {
        items.emplace_back(_root->child(musicSwitch), "03", [this] { bgSoundDown(); });
    } else if (_tab == Tab::Introduction) {
        items.emplace_back(_root->child(prevButton), "03", [this] { introducePrev(); });
        items.emplace_back(_root->child(nextButton), "03", [this] { introduceNext(); });
    }
    return items;
}

void ParentsZoneClass::listenForClicks() {
    // Dropping the old connections first keeps a repeated call from making one tap act twice.
    _clicks = {};
    for (const KeyData& control : controls()) {
        _clicks += control.btn->onClick(control.callBackFun);
    }
    // The keys pass over the tab that is shown, but a tap starts it afresh.
    engine::Node& shownTab = _root->child(tabs.at(static_cast<std::size_t>(_tab)).clip);
    _clicks += shownTab.onClick([this] { chooseTab(_tab); });
}

// The music switch of the document class acts only while the stored setting is on.
void ParentsZoneClass::bgSoundDown() {
    accessor().clickSoundHandler();
    engine::Clip& toggle = _root->clip(musicSwitch);
    // Switching off calls the music handler before the setting is stored, and switching on stores
    // it first, so the setting is on at both calls.
    if (toggle.frame() == switchOnFrame) {
        toggle.gotoAndStop(switchOffFrame);
        accessor().get_fun_mainBgSoundHandler(false);
        progress().update_bgSoundState(musicOffState);
    } else {
        toggle.gotoAndStop(switchOnFrame);
        progress().update_bgSoundState(musicOnState);
        accessor().get_fun_mainBgSoundHandler(true);
    }
}

void ParentsZoneClass::introducePrev() {
    engine::Clip& pages = _root->clip(coursePages);
    pages.prevFrame();
    // Page 1 has nothing before it, so its back button goes; next shows again in case the last
    // page had hidden it.
    if (pages.frame() == 1) {
        _root->child(prevButton).hide();
    }
    _root->child(nextButton).show();
    passFocus(prevButton, nextButton);
}

void ParentsZoneClass::introduceNext() {
    engine::Clip& pages = _root->clip(coursePages);
    pages.nextFrame();
    if (pages.atLastFrame()) {
        _root->child(nextButton).hide();
    }
    _root->child(prevButton).show();
    passFocus(nextButton, prevButton);
}

void ParentsZoneClass::passFocus(const char* hidden, const char* shown) {
    if (_root->child(hidden).visible() || keys().focusedItem() != &_root->child(hidden)) {
        return;
    }
    std::vector<KeyData> items = controls();
    const auto focus = std::ranges::find(items, &_root->child(shown),
                                         [](const KeyData& item) { return item.btn.get(); });
    const char* name = tabs.at(static_cast<std::size_t>(_tab)).focusList;
    keys().clearInteractiveListByName(name);
    // Braced arguments are evaluated left to right, so the index is taken before items is moved
    // from. On the last page the focus goes from next at 5 to prev at 4.
    keys().addNewInteractiveList({name, static_cast<int>(focus - items.begin()), std::move(items)});
}

void ParentsZoneClass::CloseHandler() {
    leaveFun();
    accessor().clickSoundHandler();
    // leaveFun does not touch _unloadZoneFun, so it can still be handed over here; the exchange
    // leaves the member empty.
    callIfSet(_returnFun, std::exchange(_unloadZoneFun, {}));
}

void ParentsZoneClass::continueFun() {
    // _root is null before the file has loaded and after leaving, when there are no buttons to
    // attach.
    if (_root) {
        listenForClicks();
    }
}

void ParentsZoneClass::leaveFun() {
    _loadSwf.abandon();
    keys().clearAllInteractiveList();
    _clicks = {};
    _root = {};
}

} // namespace menus
