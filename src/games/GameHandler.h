#pragma once

#include "services/Services.h"

namespace games {

// Loads the current course's game and runs it. The game's stopFun() and continueFun() are called
// strictly in turn, however often the app is paused or resumed.
class GameHandler {
public:
    using ReturnFun = std::function<void(engine::Callback removeGame)>;

    // `returnFun` is called once, when the game has ended.
    void startLoadGameScene(engine::Callback unloadIntro, ReturnFun returnFun);
    // Does nothing without a game.
    void removeGameScene();
    // Gives up a load, or halts the game until it is removed.
    void leave();

    // From the game's start until it ends or is left.
    bool running() const { return static_cast<bool>(_quitListener); }
    void stopFun();
    void continueFun();

    // These need a game.
    unsigned game_CorrectProportion() const { return _game->gameCorrectProportion(); }
    unsigned game_totalNum() const { return _game->totalNum(); }

private:
    void startGame(const engine::ClipPtr& root, engine::Callback unload);
    void removeMask();

    services::LoadSwf _loadSwf;
    engine::Callback _unloadFun; // the introduction's, and once it is in, the game file's
    ReturnFun _returnFun;
    engine::ClipPtr _gameSceneMc;
    std::unique_ptr<services::IGameModule> _game;
    engine::Connection _quitListener;
    bool _paused = false;
};

} // namespace games
