/*
 * Declares the object that the scenes talk to through IMainClass and that also owns them. Requests
 * for a switch, a pause, a layer or the loading indicator come in through the overrides, and most
 * are passed straight to the member that does the work. The order of the members is also their
 * order of construction, and they are destroyed in reverse.
 */
#pragma once

#include "app/AndroidKeyClose.h"
#include "app/Layers.h"
#include "examination/ExaminationModule.h"
#include "games/GameModule.h"
#include "lessons/book/PictureBookModule.h"
#include "lessons/classroom/ClassroomModule.h"
#include "lessons/library/WordLibModule.h"
#include "menus/ExpandInterfaceHandler.h"
#include "menus/LogoAnimationClass.h"
#include "menus/MainUIClass.h"
#include "menus/MenuFrameHandler.h"
#include "menus/ParentsZoneClass.h"
#include "menus/SecondaryUIClass.h"
#include "reward/RewardModule.h"
#include "services/curriculum/QuoteMovieClip.h"
#include "services/shell/EventHandler.h"
#include "services/shell/LoadingShow.h"
#include "services/shell/PauseScope.h"
#include "services/sound/MainBgSoundsHandler.h"
#include "services/sound/VoiceLane.h"
#include "services/telemetry/UncaughtErrorEventExample.h"

namespace app {

// The document class. It owns every scene, and is the one place where they are switched, paused
// and resumed.
class BrightGlyphMain final : public services::IMainClass {
public:
    // The crash reporter receives this object while it is still being built; the scenes are made
    // after it.
    explicit BrightGlyphMain(services::ReportSettings report);

    // Starts the app.
    void initStageCom();

    void MainSelectTypeFun(std::string type, engine::Callback removeFun) override;
    void SecondarySelectTypeFun(std::string type, engine::Callback removeFun) override;
    void QuitModule() override;
    // Replaces the stored callback without running it.
    void new_prevRemoveFun(engine::Callback removeFun) override;
    // Runs the callback but leaves it stored, so a caller that must not run it twice has to
    // replace it afterwards.
    void get_prevRemoveFun() override { services::callIfSet(_prevRemoveFun); }

    void stopFun() override;
    void continueFun() override;
    bool get_currentStopStateBol() const override { return _currentStopStateBol; }
    // Sets the flag alone and pauses nothing. Whoever holds the app also calls stopFun, and calls
    // continueFun after letting go; while the flag is set, a return from the background does not
    // resume.
    void change_currentStopStateBol(bool held) override { _currentStopStateBol = held; }

    const std::string& get_currentStateStr() const override { return _currentStateStr; }
    unsigned get_uint_currentCourse() const override { return _currentCourseNum; }
    // Takes the number as given, without a range check, and switches no scene.
    void courseSelectFun(unsigned course) override { _currentCourseNum = course; }

    void new_statisticsArr(std::string_view type, unsigned column, unsigned value) override;
    // A view of the live counts, which change with new_statisticsArr and are zeroed on the way
    // from the main menu to the course menu.
    const services::Statistics& get_arr_statistics() const override { return _statisticsArr; }

    engine::Container& root() override { return _layers.root(); }
    engine::Container& get_theUnderlyingContainer_mc() override { return _layers.underlying(); }
    engine::Container& get_inTheMiddleContainer_mc() override { return _layers.middle(); }
    engine::Container& get_atTheTopContainer_mc() override { return _layers.top(); }
    engine::Container& get_promptContainer_mc() override { return _layers.prompt(); }

    void get_loadingShow_fun() override { _loadingShow.startLoading(); }
    void get_loadingProgress_fun(unsigned percent) override {
        _loadingShow.LoadingProgress(percent);
    }
    void get_removeLoading_fun() override { _loadingShow.removeLoading(); }

    void gotoSideFrameHandler(std::string_view label) override { _layers.gotoSideFrame(label); }
    void paintSideFrameAhead(std::string_view label) override {
        _layers.paintSideFrameAhead(label);
    }
    void MainBgSoundHandler(bool on) override;

    void get_showFrameHandlerFun() override { _menuFrame.get_showHandlerFun(); }
    void get_removeFrameBtnHandler() override { _menuFrame.removeFrameBtnHandler(); }

private:
    // The scene in front, and how it is paused and resumed.
    struct Front {
        // Null before the first scene and between leaving one and entering the next; the two
        // callbacks are then empty as well, so a pause touches just the scopes.
        services::IScene* scene = nullptr;
        engine::Callback stop;
        engine::Callback resume;
    };

    void initMain(engine::Callback removeFun);
    void ScreenshotHandler();
    void leaveScene();
    // The overload that does the switch; the other one and enterModule build a Front and call it.
    void enter(const char* state, Front front);
    void enter(const char* state, services::IPausableScene& scene);
    void enterModule(std::string_view type, const char* state, services::IModule& module,
                     const char* stopEvent, const char* continueEvent);
    void enterMainMenu();
    void enterCourseMenu();
    void enterSelected(std::string_view type);
    void offerWayBack();

    // 0 until initStageCom sets it to 1.
    unsigned _currentCourseNum = 0;
    std::string _currentStateStr;
    Front _front;
    // Removes what is left of the previous scene, either the scene itself or the still picture of
    // it.
    engine::Callback _prevRemoveFun;
    services::Statistics _statisticsArr{};
    bool _currentStopStateBol = false;
    double _startUpVolume = 1;
    // Empty until the first pause with sound. It is not cleared on resuming, so a later
    // continueFun uses the last stored level.
    std::optional<double> _volumeBeforePause;
    engine::Connection _sceneFailures;
    engine::Connection _wayBack; // while the scene in front cannot come
    // Holds what the scene in front plays; what starts while it is current joins it.
    std::unique_ptr<services::PauseScope> _leftScope;
    // stopFun and continueFun go through both scopes, and either may be null early in the run.
    std::unique_ptr<services::PauseScope> _scope;
    // Refers to the current scope, so it is reset before that scope moves on. Declared after the
    // scopes, it is also destroyed before them.
    std::optional<services::PauseScope::Making> _making;

    // Stands before the scenes so that the layers are still there while the scenes are destroyed.
    Layers _layers;
    std::optional<services::MainBgSoundsHandler>
        _music; // made at start-up, where errors are reported
    services::VoiceLane _titleSound;
    services::EventHandler _eventHandler;
    services::LoadingShow _loadingShow;
    services::QuoteMovieClip _quoteMovieClip;
    services::UncaughtErrorEventExample _crashReporter;
    // Keeps a pointer to this object from addClose on, and reads the state and the hold flag
    // through it.
    AndroidKeyClose _keyClose;

    menus::MenuFrameHandler _menuFrame;
    menus::LogoAnimationClass _logo;
    menus::MainUIClass _mainMenu;
    menus::ParentsZoneClass _parentsZone;
    menus::SecondaryUIClass _courseMenu;
    menus::ExpandInterfaceHandler _endOfCourse;
    lessons::PictureBookModule _pictureBook;
    lessons::ClassroomModule _classroom;
    lessons::WordLibModule _wordLibrary;
    games::GameModule _game;
    examination::ExaminationModule _wordTest;
    reward::RewardModule _rewardRoom;
};

} // namespace app
