/*
 * Loads a game over its introduction, runs it behind a mask and hands its removal to the caller.
 * When the game quits, it is no longer running but still exists, so its score can be read until
 * removeGameScene() is called.
 */
#include "games/GameHandler.h"

#include "games/GameTable.h"

namespace games {

using namespace services;

void GameHandler::startLoadGameScene(engine::Callback unloadIntro, ReturnFun returnFun) {
    _paused = false;
    _unloadFun = std::move(unloadIntro);
    _returnFun = std::move(returnFun);
    accessor().get_fun_loadingShow();
    _loadSwf.SwfLoadHandler(coursePath(mainClass().get_uint_currentCourse(), "Game"),
                            std::bind_front(&GameHandler::startGame, this));
}

void GameHandler::startGame(const engine::ClipPtr& root, engine::Callback unload) {
    accessor().get_fun_removeLoading();
    // Stores the game file's unloader and runs the introduction's, in one step.
    std::exchange(_unloadFun, std::move(unload))();
    accessor().get_fun_gotoSideFrameHandler(std::string(ModuleEvent::CURRENT_GAME_MODULE) +
                                            "_game");

    _gameSceneMc = root;
    _game = createGame(handlerName(mainClass().get_uint_currentCourse()));
    mainClass().new_prevRemoveFun([this] { removeGameScene(); });
    _quitListener = root->on(ModuleEvent::QUIT_GAME_MODULE, [this] {
        // Makes running() false, so a later pause or resume no longer reaches the ended game.
        _quitListener = {};
        removeMask();
        _returnFun([this] { removeGameScene(); });
    });
    root->setMask(drawSquare());
    accessor().get_mc_theUnderlyingContainer().add(root->mask());

    _game->initGame(root);
    accessor().get_fun_mainBgSoundHandler(false);
    // The file came while the app was paused: the game waits for the app.
    if (_paused) {
        _game->stopFun();
    }
}

void GameHandler::removeGameScene() {
    if (!_game) {
        return;
    }
    _quitListener = {};
    // _game is emptied before removeFun() runs, so a repeated call returns at the check above.
    std::exchange(_game, nullptr)->removeFun();
    removeMask();
    _gameSceneMc = nullptr;
    std::exchange(_unloadFun, {})();
    accessor().get_fun_mainBgSoundHandler(true);
}

void GameHandler::leave() {
    _loadSwf.abandon();
    // Must precede the reset of _quitListener, because stopFun() halts the game only while
    // running() is true.
    stopFun();
    _quitListener = {};
}

void GameHandler::stopFun() {
    // The flag is set even without a game: a pause during loading is remembered, and startGame()
    // then halts the new game.
    if (!std::exchange(_paused, true) && running()) {
        _game->stopFun();
    }
}

void GameHandler::continueFun() {
    if (std::exchange(_paused, false) && running()) {
        _game->continueFun();
    }
}

// Called on quitting and again on removal; the second call finds no mask and does nothing.
void GameHandler::removeMask() {
    if (const engine::NodePtr mask = _gameSceneMc->mask()) {
        _gameSceneMc->setMask(nullptr);
        mask->removeFromParent();
    }
}

} // namespace games
