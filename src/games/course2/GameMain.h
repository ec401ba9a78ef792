#pragma once

#include "games/course2/Level.h"

namespace games::course2 {

// The game of course 2: its music, and the bee level followed by the nest level.
class GameMain {
public:
    explicit GameMain(engine::ClipPtr content);
    GameMain(const GameMain&) = delete;
    GameMain& operator=(const GameMain&) = delete;

    // Of the levels that are finished.
    unsigned answerTimes() const { return _answerTimes; }
    void pause();
    void resume();
    void dispose();

private:
    void startLevel();
    void removeLevel();
    void onLevelFinished();

    unsigned _currentLevelNun = 1;
    engine::ClipPtr _content;
    std::unique_ptr<Level> _levels; // the one that is running
    engine::Connection _finishListener;
    std::optional<services::LoopSound> _bgMusicHandler;
    unsigned _answerTimes = 0;
};

} // namespace games::course2
