#pragma once

#include "services/keys/KeysListData.h"
#include "services/shell/IMainClass.h"
#include "services/shell/Singleton.h"

#include <vector>

namespace services {

inline constexpr const char* clickSound = "$_click_1_sound";

// The global accessor: the way from any code to the document class.
class GetMainClassObject : public Singleton<GetMainClassObject> {
public:
    struct FrameButton {
        engine::NodePtr button;
        engine::Callback handler;
    };

    GetMainClassObject() : Singleton("tovek said: not allow constructor!") {}

    void initObject(IMainClass& mainClass) { _mainClass = &mainClass; }
    IMainClass& get_mainClass() const;

    // The menu frame's return button, then its menu button. Empty until the frame is first built.
    const std::vector<FrameButton>& get_frameBtnArr() const { return _frameBtnArr; }
    void store_frameBtnArr(std::vector<FrameButton> buttons) { _frameBtnArr = std::move(buttons); }
    void show_frameBtn(bool visible = true) const;
    // Those buttons in group "01", as the head of a lesson's focus list.
    std::vector<KeyData> frameButtonKeys() const;

    void importantTipsHandler(const std::string& text) const;
    // Takes diagnostic texts, which the child is never shown.
    void tipsHandler(const std::string& /*text*/) const {}
    void clickSoundHandler(std::string_view symbol = clickSound) const;

    void get_fun_stopFun() const { get_mainClass().stopFun(); }
    void get_fun_continueFun() const { get_mainClass().continueFun(); }
    void get_fun_courseSelect(unsigned course) const { get_mainClass().courseSelectFun(course); }
    void get_fun_mainBgSoundHandler(bool on) const { get_mainClass().MainBgSoundHandler(on); }
    void get_fun_loadingShow() const { get_mainClass().get_loadingShow_fun(); }
    void get_fun_loadingProgress(unsigned percent) const;
    void get_fun_removeLoading() const { get_mainClass().get_removeLoading_fun(); }
    void get_fun_removePrev() const { get_mainClass().get_prevRemoveFun(); }
    void get_fun_MainSelectType(std::string type, engine::Callback removeFun = {}) const;
    void get_fun_gotoSideFrameHandler(std::string_view label) const;

    engine::Container& get_mc_theUnderlyingContainer() const;
    engine::Container& get_mc_inTheMiddleContainer() const;
    engine::Stage& get_rootStage() const { return get_mainClass().get_rootStage(); }

    // What a scene does once its file is in: removes the loading indicator, runs the pending remove
    // function and sets the side frame.
    void takeOverScreen(std::string_view sideFrameLabel) const;

private:
    IMainClass* _mainClass = nullptr;
    std::vector<FrameButton> _frameBtnArr;
};

inline GetMainClassObject& accessor() {
    return GetMainClassObject::getInstance();
}

inline IMainClass& mainClass() {
    return accessor().get_mainClass();
}

} // namespace services
