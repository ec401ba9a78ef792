/*
 * Runs the app from the logo through the menus to the lessons, and pauses or resumes whatever is
 * in front. A choice in a menu arrives with a callback that removes the old scene;
 * ScreenshotHandler puts a still picture in the old scene's place, so something shows while the
 * next one loads. Every switch then goes through enter, which ends the old scene and sets the
 * state, the pause callbacks and a new PauseScope before the new scene starts loading.
 * initStageCom must run before anything else, since it makes the music and puts the layers on the
 * stage.
 */
#include "app/BrightGlyphMain.h"

#include "services/Services.h"
#include "services/progress/CourseSchedule.h"
#include "services/telemetry/TransmissionManage.h"
#include "services/tips/TipsController.h"

namespace app {

using namespace services;

BrightGlyphMain::BrightGlyphMain(ReportSettings report)
    : _crashReporter(*this, std::move(report)) {}

void BrightGlyphMain::initStageCom() {
    // initMain uses the music without a check, so it has to exist before the logo can hand over.
    _music.emplace();
    _currentCourseNum = 1;
    TransmissionManage::getInstance().initAnalytics();
    accessor().initObject(*this);
    _layers.putOn(engine::stage());
    TipsController::view().scene(_layers.prompt());
    // The level that later menu choices go back to, and that continueFun falls back on when
    // nothing has been paused yet.
    _startUpVolume = engine::globalVolume();
    engine::host().keepAwake(true);
    _keyClose.addClose(*this, engine::stage());
    _sceneFailures = engine::onSceneFailure([this](const std::string&) { offerWayBack(); });

    keys().clearAllInteractiveList();
    // The state and the scope must be in place before the logo starts, so that a pause during it
    // finds something to stop.
    enter(ModuleEvent::CURRENT_LOGO_MODULE, _logo);
    _logo.initLogo(std::bind_front(&BrightGlyphMain::initMain, this));
}

// Both the logo and the parents' zone end here. Their removal callback is stored, not run: the old
// picture stays under the main menu until the next ScreenshotHandler calls it.
void BrightGlyphMain::initMain(engine::Callback removeFun) {
    if (progress().musicOn()) {
        _music->playBgSound();
    }
    new_prevRemoveFun(std::move(removeFun));
    enterMainMenu();
    _titleSound.play(engine::findSound("$_titleMp3"));
}

void BrightGlyphMain::MainSelectTypeFun(std::string type, engine::Callback removeFun) {
    // A pause sets the volume to 0, and the next scene must not start silent because of it.
    engine::setGlobalVolume(_startUpVolume);
    _titleSound.clear();
    openDueCourse();
    // Without a callback no picture is taken, and the removal stored earlier stays due.
    if (removeFun) {
        new_prevRemoveFun(std::move(removeFun));
        ScreenshotHandler();
    }
    if (type == MenuType::parentsZone) {
        enter(ModuleEvent::CURRENT_PARENTS_MODULE, _parentsZone);
        _parentsZone.loadParentsZone(std::bind_front(&BrightGlyphMain::initMain, this));
    } else if (type == MenuType::courseMenu) {
        // Coming from here starts the course's counts at zero; QuitModule returns to the same menu
        // and keeps them.
        _statisticsArr = {};
        enterCourseMenu();
    }
}

void BrightGlyphMain::SecondarySelectTypeFun(std::string type, engine::Callback removeFun) {
    if (removeFun) {
        new_prevRemoveFun(std::move(removeFun));
    }
    // Unlike in MainSelectTypeFun, this runs even without a new callback, and then calls the
    // removal that was stored before.
    ScreenshotHandler();
    engine::setGlobalVolume(_startUpVolume);
    enterSelected(type);
    // Sent after the switch, so it names the state just entered, with the course number directly
    // in front: in course 3 the value is "3" followed by the state's text. A type that
    // enterSelected does not know leaves the old state to be sent.
    TransmissionManage::getInstance().LogSendEvent(
        "MainEvent", {{"MainEvent", std::to_string(_currentCourseNum) + _currentStateStr}});
}

void BrightGlyphMain::enterSelected(std::string_view type) {
    using Name = ModuleEvent;
    if (type == MenuType::mainMenu) {
        enterMainMenu();
    } else if (type == Name::CURRENT_EXPAND_MODULE) {
        enter(Name::CURRENT_EXPAND_MODULE, _endOfCourse);
        _endOfCourse.loadExpandInterface();
    } else if (type == Name::LOAD_WORD_MODULE) {
        enterModule(type, Name::CURRENT_WORD_MODULE, _wordLibrary, Name::STOP_WORD_MODULE,
                    Name::CONTINUE_WORD_MODULE);
    } else if (type == Name::LOAD_EXAMINATION_MODULE) {
        enterModule(type, Name::CURRENT_EXAMINATION_MODULE, _wordTest,
                    Name::STOP_EXAMINATION_MODULE, Name::CONTINUE_EXAMINATION_MODULE);
    } else if (type == Name::LOAD_REWARD_MODULE) {
        progress().new_newReward(false);
        enterModule(type, Name::CURRENT_REWARD_MODULE, _rewardRoom, Name::STOP_REWARD_MODULE,
                    Name::CONTINUE_REWARD_MODULE);
    } else if (type == Name::LOAD_COURSE_PICBOOKS) {
        _menuFrame.addFrameBtnHandler();
        enter(Name::CURRENT_PICBOOKS_MODULE, _pictureBook);
        _pictureBook.loadPicBookAnimation();
        accessor().show_frameBtn(true);
    } else if (type == Name::LOAD_COURSE_LEARN) {
        enter(Name::CURRENT_LEARN_MODULE, _classroom);
        _classroom.initClassroomAnimation();
        accessor().show_frameBtn(true);
    } else if (type == Name::LOAD_GAME_MODULE) {
        accessor().show_frameBtn(false);
        keys().clearAllInteractiveList();
        enter(Name::CURRENT_GAME_MODULE, _game);
        _game.initGameAnimation();
    }
}

void BrightGlyphMain::QuitModule() {
    openDueCourse();
    enterCourseMenu();
}

void BrightGlyphMain::enterMainMenu() {
    enter(ModuleEvent::CURRENT_MAINUI_MODULE, _mainMenu);
    _mainMenu.loadMainUI();
}

void BrightGlyphMain::enterCourseMenu() {
    enter(ModuleEvent::CURRENT_SECONDARYUI_MODULE, _courseMenu);
    _courseMenu.loadSecondaryUI(std::bind_front(&BrightGlyphMain::SecondarySelectTypeFun, this));
}

void BrightGlyphMain::enterModule(std::string_view type, const char* state, IModule& module,
                                  const char* stopEvent, const char* continueEvent) {
    // These modules are paused by sending an event, not by calling stopFun and continueFun on
    // them. The callbacks keep the bare name pointers for as long as the module is in front, so
    // the names must be constants that outlive this call.
    enter(state, {&module, [this, stopEvent] { send(stopEvent); },
                  [this, continueEvent] { send(continueEvent); }});
    _eventHandler.initList(type);
    module.initGuideScene();
}

void BrightGlyphMain::enter(const char* state, IPausableScene& scene) {
    // The callbacks hold the scene by reference, so it must live at least as long as it stays in
    // front.
    enter(state, {&scene, [&scene] { scene.stopFun(); }, [&scene] { scene.continueFun(); }});
}

// A scene file that cannot be read leaves the loading indicator up, with the old scene still or
// stopped behind it. Outside the menus, whose back key asks whether to quit, a tap anywhere or the
// back key then leads to the course menu.
void BrightGlyphMain::offerWayBack() {
    static constexpr std::array menus{
        ModuleEvent::CURRENT_LOGO_MODULE, ModuleEvent::CURRENT_MAINUI_MODULE,
        ModuleEvent::CURRENT_PARENTS_MODULE, ModuleEvent::CURRENT_SECONDARYUI_MODULE};
    if (!_loadingShow.loading() || std::ranges::find(menus, _currentStateStr) != menus.end()) {
        return;
    }
    const auto leave = [this] {
        // On a later tick, so that neither the tap nor the key reaches the course menu.
        _wayBack = engine::Clock::current().step(engine::Step::Loads).connect([this] {
            // The scene being left may be held, and the course menu must not inherit that.
            change_currentStopStateBol(false);
            // Taken out before the call, since MainSelectTypeFun stores it anew. If there is none,
            // an empty function is passed instead, because a null one would skip the still picture
            // and the clearing of the layer.
            const engine::Callback removal = std::exchange(_prevRemoveFun, {});
            MainSelectTypeFun(
                MenuType::courseMenu, removal ? removal : [] {});
        });
    };
    _wayBack = engine::stage().onClick([leave] { leave(); });
    _keyClose.divertBack(leave);
}

void BrightGlyphMain::enter(const char* state, Front front) {
    // Any way back belonged to the scene being left; from here the keys have their usual effect
    // again.
    _wayBack = {};
    _keyClose.divertBack({});
    // After ScreenshotHandler this finds no scene and does nothing. It must come before the new
    // front is stored, because it empties that field.
    leaveScene();
    // The next scene starts unpaused, in a scope of its own. What the last one lets play out, such
    // as a voice on its way to the next part, is ended only with the scope after it.
    _making.reset();
    if (_scope) {
        // The layers are shared, so the old scope gives up their clips before the new one takes
        // them over.
        _scope->holdClipsUnder({});
    }
    // Ends the scope before last. Going from A to B to C, the switch to C destroys A's scope and
    // keeps B's here.
    _leftScope = std::move(_scope);
    _scope = std::make_unique<PauseScope>();
    _scope->holdClipsUnder([this] {
        return std::vector<engine::Container*>{&_layers.underlying(), &_layers.middle()};
    });
    _making.emplace(_scope.get());
    _currentStateStr = state;
    _front = std::move(front);
    keys().setKeyboardEnabled(true);
}

void BrightGlyphMain::leaveScene() {
    // The front is emptied before leaveFun runs, so a second call, or one made from within
    // leaveFun, cannot leave the same scene twice.
    if (IScene* left = std::exchange(_front, {}).scene) {
        left->leaveFun();
        _loadingShow.removeLoading();
    }
}

// The order matters: the picture is taken while the old scene is still on the layer, then the old
// scene is removed, the layer is replaced, and the picture goes in first, beneath whatever the
// next scene adds.
void BrightGlyphMain::ScreenshotHandler() {
    leaveScene();
    const engine::NodePtr picture = _layers.stillPicture();
    get_prevRemoveFun();
    _layers.renewUnderlying();
    // Renewing the layers puts all four above everything else, the quit question included.
    _keyClose.keepOnTop();
    _layers.underlying().add(picture);
    // Held weakly, so the callback does not keep the picture alive and does nothing once it is
    // gone.
    _prevRemoveFun = [shown = std::weak_ptr(picture)] {
        if (const auto stillThere = shown.lock()) {
            stillThere->removeFromParent();
        }
    };
}

void BrightGlyphMain::new_prevRemoveFun(engine::Callback removeFun) {
    _prevRemoveFun = std::move(removeFun);
}

void BrightGlyphMain::stopFun() {
    // A second stop must not record the silence of the first. From 0.8, the first stop stores 0.8
    // and sets 0, the second skips this, and continueFun returns to 0.8.
    if (engine::globalVolume() != 0) {
        _volumeBeforePause = engine::globalVolume();
        engine::setGlobalVolume(0);
    }
    callIfSet(_front.stop);
    // What the last scene lets play out holds as well.
    for (const auto& scope : {_leftScope.get(), _scope.get()}) {
        if (scope) {
            scope->pause();
        }
    }
}

// Reverses stopFun's order: the scopes run again before the scene's own callback, which may start
// something in them.
void BrightGlyphMain::continueFun() {
    engine::setGlobalVolume(_volumeBeforePause.value_or(_startUpVolume));
    for (const auto& scope : {_leftScope.get(), _scope.get()}) {
        if (scope) {
            scope->resume();
        }
    }
    callIfSet(_front.resume);
}

void BrightGlyphMain::new_statisticsArr(std::string_view type, unsigned column, unsigned value) {
    static constexpr std::array rows{ModuleEvent::STATISTICS_PICBOOKS_MODULE,
                                     ModuleEvent::STATISTICS_LEARN_MODULE,
                                     ModuleEvent::STATISTICS_GAME_MODULE};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // An unknown type or a column beyond the row is ignored without a report.
        if (type == rows[row] && column < _statisticsArr[row].size()) {
            _statisticsArr[row][column] = value;
        }
    }
}

void BrightGlyphMain::MainBgSoundHandler(bool on) {
    // Does nothing before start-up or when music is turned off, so a scene can call this without
    // asking first.
    if (!_music || !progress().musicOn()) {
        return;
    }
    if (on) {
        _music->continueBgSound();
    } else {
        _music->stopBgSound();
    }
}

} // namespace app
