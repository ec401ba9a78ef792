#pragma once

#include "engine/display/Stage.h"

#include <array>
#include <string>
#include <string_view>

namespace services {

// [picture book, classroom, game][seconds, percent]
using Statistics = std::array<std::array<unsigned, 2>, 3>;
inline constexpr unsigned secondsColumn = 0;
inline constexpr unsigned percentColumn = 1;

// The document class as the scenes know it. It is also the sender of the module events.
class IMainClass : public engine::EventSource {
public:
    virtual ~IMainClass() = default;

    // Switches to MenuType::parentsZone or MenuType::courseMenu. With a remove function the old
    // scene gives way to a still picture; without one it stays until the new scene's file is in.
    virtual void MainSelectTypeFun(std::string type, engine::Callback removeFun = {}) = 0;
    // Switches to MenuType::mainMenu, CURRENT_EXPAND_MODULE or one of the LOAD_ names, always
    // behind a still picture. Without a remove function the pending one runs.
    virtual void SecondarySelectTypeFun(std::string type, engine::Callback removeFun = {}) = 0;
    // Leaves a module for the course menu, which runs the pending remove function when it is in.
    virtual void QuitModule() = 0;

    // Replaces the pending remove function, without running it.
    virtual void new_prevRemoveFun(engine::Callback removeFun) = 0;
    // Runs the pending remove function, which stays pending.
    virtual void get_prevRemoveFun() = 0;

    // Mutes the app and pauses the scene; and the reverse.
    virtual void stopFun() = 0;
    virtual void continueFun() = 0;
    // True while a dialog holds the app paused.
    virtual bool get_currentStopStateBol() const = 0;
    virtual void change_currentStopStateBol(bool held) = 0;

    virtual const std::string& get_currentStateStr() const = 0;
    // Counted from 1.
    virtual unsigned get_uint_currentCourse() const = 0;
    virtual void courseSelectFun(unsigned course) = 0;

    // `type` is one of the STATISTICS_ names.
    virtual void new_statisticsArr(std::string_view type, unsigned column, unsigned value) = 0;
    virtual const Statistics& get_arr_statistics() const = 0;

    // What holds the side frame and the four layers.
    virtual engine::Container& root() = 0;
    // A new one after every still picture, so ask for it each time.
    virtual engine::Container& get_theUnderlyingContainer_mc() = 0;
    virtual engine::Container& get_inTheMiddleContainer_mc() = 0;
    virtual engine::Container& get_atTheTopContainer_mc() = 0;
    virtual engine::Container& get_promptContainer_mc() = 0;
    engine::Stage& get_rootStage() const { return engine::stage(); }

    virtual void get_loadingShow_fun() = 0;
    virtual void get_loadingProgress_fun(unsigned percent) = 0;
    virtual void get_removeLoading_fun() = 0;

    virtual void gotoSideFrameHandler(std::string_view label) = 0;
    // Has the side frame's pictures at that label drawn ahead, while it still shows another.
    virtual void paintSideFrameAhead(std::string_view label) = 0;
    // Continues or stops the main music. Does nothing while the music setting is off.
    virtual void MainBgSoundHandler(bool on) = 0;

    // The in-course menu frame's show function and its removal.
    virtual void get_showFrameHandlerFun() = 0;
    virtual void get_removeFrameBtnHandler() = 0;
};

} // namespace services
