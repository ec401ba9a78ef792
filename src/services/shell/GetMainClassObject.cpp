/*
 * Passes calls from any code on to the document class, whose address initObject stores without
 * owning it. The forwards go through get_mainClass, so one made before initObject throws instead
 * of following a null pointer. The frame buttons are kept in this object, so showing them or
 * listing their keys needs no document class.
 */
#include "services/shell/GetMainClassObject.h"

#include "engine/content/Symbols.h"
#include "services/tips/TipsController.h"

namespace services {

IMainClass& GetMainClassObject::get_mainClass() const {
    if (!_mainClass) {
        throw std::logic_error("the document class was asked for before start-up");
    }
    return *_mainClass;
}

void GetMainClassObject::show_frameBtn(bool visible) const {
    for (const FrameButton& entry : _frameBtnArr) {
        entry.button->setVisible(visible);
    }
}

std::vector<KeyData> GetMainClassObject::frameButtonKeys() const {
    std::vector<KeyData> items;
    // Keeps the stored order, which becomes the focus order; with no buttons stored yet the result
    // is empty.
    for (const FrameButton& entry : _frameBtnArr) {
        items.emplace_back(*entry.button, "01", entry.handler);
    }
    return items;
}

void GetMainClassObject::importantTipsHandler(const std::string& text) const {
    TipsController::view().showImportantTips(text);
}

void GetMainClassObject::clickSoundHandler(std::string_view symbol) const {
    engine::playOnce(engine::findSound(symbol));
}

void GetMainClassObject::get_fun_loadingProgress(unsigned percent) const {
    get_mainClass().get_loadingProgress_fun(percent);
}

void GetMainClassObject::get_fun_MainSelectType(std::string type,
                                                engine::Callback removeFun) const {
    get_mainClass().MainSelectTypeFun(std::move(type), std::move(removeFun));
}

void GetMainClassObject::get_fun_gotoSideFrameHandler(std::string_view label) const {
    get_mainClass().gotoSideFrameHandler(label);
}

engine::Container& GetMainClassObject::get_mc_theUnderlyingContainer() const {
    return get_mainClass().get_theUnderlyingContainer_mc();
}

engine::Container& GetMainClassObject::get_mc_inTheMiddleContainer() const {
    return get_mainClass().get_inTheMiddleContainer_mc();
}

void GetMainClassObject::takeOverScreen(std::string_view sideFrameLabel) const {
    get_fun_removeLoading();
    get_fun_removePrev();
    // Set last, so that this label replaces one that the remove function may have set. That
    // function stays pending after its run and so has to bear another.
    get_fun_gotoSideFrameHandler(sideFrameLabel);
}

} // namespace services
