/*
 * Runs the two levels one after the other over the background music. startLevel makes a level and
 * listens for its end; onLevelFinished adds up its answers, removes it, and starts the next or
 * asks to quit. Pause and resume reach the music and the level if they are there.
 */
#include "games/course2/GameMain.h"

#include "games/course2/GameEvent.h"
#include "games/course2/Level1.h"
#include "games/course2/Level2.h"

namespace games::course2 {

using namespace services;

namespace {

constexpr unsigned lastLevel = 2;

} // namespace

GameMain::GameMain(engine::ClipPtr content) : _content(std::move(content)) {
    // The setting is read once; without music the handler stays empty, and later calls pass it by.
    if (progress().musicOn()) {
        _bgMusicHandler.emplace("$_bg_mp3_game2");
    }
    startLevel();
}

void GameMain::pause() {
    if (_bgMusicHandler) {
        _bgMusicHandler->stopBgSound();
    }
    if (_levels) {
        _levels->pause();
    }
}

void GameMain::resume() {
    if (_bgMusicHandler) {
        _bgMusicHandler->playBgSound();
    }
    if (_levels) {
        _levels->resume();
    }
}

void GameMain::dispose() {
    removeLevel();
    _bgMusicHandler.reset();
    _content = nullptr;
}

void GameMain::startLevel() {
    if (_currentLevelNun == 1) {
        _levels = std::make_unique<Level1>(_content);
    } else {
        _levels = std::make_unique<Level2>(_content);
    }
    _finishListener = _levels->on(GameEvent::FINISHED_LEVEL_EVENT, [this] { onLevelFinished(); });
}

void GameMain::removeLevel() {
    _finishListener = {};
    // Moving the level out leaves _levels null, so a second removal does nothing.
    if (const auto level = std::move(_levels)) {
        level->pause();
        level->dispose();
    }
}

void GameMain::onLevelFinished() {
    // Read before removeLevel, after which _levels is null.
    _answerTimes += _levels->getAnswerTimes();
    removeLevel();
    if (_currentLevelNun == lastLevel) {
        _content->send(ModuleEvent::QUIT_GAME_MODULE);
    } else {
        ++_currentLevelNun;
        startLevel();
    }
}

} // namespace games::course2
