/*
 * Takes a course's game part through three loaded stages: introduction, game and summary. Each
 * stage starts the next by callback, and each registers how it is to be removed when the next
 * takes over the screen. Time and score go into the shared statistics, from which the summary
 * reads them, so they are written before it is built.
 */
#include "games/GameModule.h"

#include "games/GameTable.h"

namespace games {

using namespace services;

namespace {

// The summary's timeText() gives the same text for 3600 and for every larger value.
constexpr unsigned longestSeconds = 3600;

} // namespace

void GameModule::initGameAnimation() {
    _readNum = mainClass().get_uint_currentCourse();
    // A course without a game goes back to the course menu before any timer or load is started.
    if (!hasGame(handlerName(_readNum))) {
        engine::guarded(
            [this] { throw std::runtime_error("there is no " + handlerName(_readNum)); });
        mainClass().get_removeFrameBtnHandler();
        mainClass().MainSelectTypeFun(MenuType::courseMenu);
        return;
    }
    _paused = false;
    // The lock table is addressed from 0, while course numbers start at 1.
    progress().ModuleLockHandler(_readNum - 1, DataStringType::WordStock_Badge_Game, true);
    mainClass().get_showFrameHandlerFun();
    accessor().get_fun_loadingShow();
    _addItemsTimer.PlayTimerHandler(longestSeconds, 1, {}, [this] { writeSeconds(); });
    _loadSwf.SwfLoadHandler(coursePath(_readNum, "GotoGameAnimation"),
                            std::bind_front(&GameModule::playIntroduction, this));
}

void GameModule::stopFun() {
    _paused = true;
    _addItemsTimer.StopTimer();
    writeSeconds();
    // The score is read through the game object, which is missing before the game starts; once it
    // has ended, returnFun() has written the score.
    if (_gameHandler.running()) {
        writeProportion();
    }
    _gameHandler.stopFun();
    if (_summary) {
        _summary->pause();
    }
}

void GameModule::continueFun() {
    _paused = false;
    _addItemsTimer.StartTimer();
    _gameHandler.continueFun();
    if (_summary) {
        _summary->resume();
    }
}

// Any stage may be the current one, so the timer, both loaders, the introduction and the summary
// are all ended.
void GameModule::leaveFun() {
    _addItemsTimer.removeTimer();
    _loadSwf.abandon();
    _introduction.cancel();
    _gameHandler.leave();
    _summary.reset();
}

void GameModule::playIntroduction(const engine::ClipPtr& root, const engine::Callback& unload) {
    accessor().takeOverScreen(ModuleEvent::CURRENT_GAME_MODULE);
    mainClass().new_prevRemoveFun(unload);
    // The unloader is passed on, so the introduction stays on screen until the game's file has
    // arrived.
    _introduction.start(*root, [this, unload] {
        _gameHandler.startLoadGameScene(unload, std::bind_front(&GameModule::returnFun, this));
    });
}

// The game has ended but still exists here. Its removal is only registered, and happens when
// showSummary() takes over the screen.
void GameModule::returnFun(engine::Callback removeGame) {
    writeSeconds();
    writeProportion();
    mainClass().get_removeFrameBtnHandler();
    mainClass().new_prevRemoveFun(std::move(removeGame));
    accessor().get_fun_loadingShow();
    _loadSwf.SwfLoadHandler(scenePath("swfs/publicResource/CourseSummarize"),
                            std::bind_front(&GameModule::showSummary, this));
}

void GameModule::showSummary(const engine::ClipPtr& root, const engine::Callback& unload) {
    // The total is read while the game still exists: taking over the screen removes it.
    _summary.emplace(root, _readNum, _gameHandler.game_totalNum(), [unload] {
        mainClass().SecondarySelectTypeFun(ModuleEvent::CURRENT_EXPAND_MODULE, unload);
    });
    accessor().takeOverScreen(std::string(ModuleEvent::CURRENT_GAME_MODULE) + "_com");
    // Registered after the takeover; set earlier, it would replace the game's removal before that
    // had run.
    mainClass().new_prevRemoveFun(unload);
    if (_paused) {
        _summary->pause();
    }
}

void GameModule::writeSeconds() const {
    mainClass().new_statisticsArr(ModuleEvent::STATISTICS_GAME_MODULE, secondsColumn,
                                  _addItemsTimer.get_useTimer());
}

void GameModule::writeProportion() const {
    mainClass().new_statisticsArr(ModuleEvent::STATISTICS_GAME_MODULE, percentColumn,
                                  _gameHandler.game_CorrectProportion());
}

} // namespace games
