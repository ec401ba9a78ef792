#pragma once

#include "games/course1/Board.h"

namespace games::course1 {

// The game of course 1: two boards, each with an introduction, a help film and an ending. It
// starts when it is made, and listens to the keys itself.
class Game1Main {
public:
    explicit Game1Main(engine::ClipPtr root);

    void onStopGame();
    void onPlayGame();
    // Leaves it paused and deaf for good.
    void onDeleThis();

    // Questions for each hundred presses: above 100 until every question has been answered.
    unsigned onGetCorrectRate() const;
    static unsigned onGetAllQue() { return _allQue; }

private:
    using Step = void (Game1Main::*)();

    static constexpr unsigned _allQue = 2 * wordCount;

    void onGame1();
    void onGame1Help();
    void onGame1Start();
    void onGame2();
    void onGame2Help();
    void onGame2Start();
    void onNextGame();
    void onGameEnd();
    void onJumpClickEvent();

    void goTo(std::string_view label);
    void playFilm(std::string_view label, std::string_view film, Step next);
    template <typename Kind>
    Kind& openBoard(std::string_view label);
    void listenToKeys();
    void keyHandler(engine::Key key);

    engine::ClipPtr _gameMc;
    Shared _shared;
    services::FrameMain _toFrame;
    engine::ClipPtr _film; // of these two, at most one at a time
    std::unique_ptr<Board> _board;
    engine::Connection _skip;
    engine::Connection _keys;
    bool _over = false;
};

} // namespace games::course1
