/*
 * Takes the game through eight stages, each a label of the root clip: introduction, help, board
 * and ending, twice over. playFilm shows a film and is given the step to run at its last frame,
 * while openBoard makes a board whose end runs onNextGame. Both begin with goTo, which drops the
 * film, board and skip button of the stage before. Keys go to the board if there is one, and
 * otherwise to the skip button.
 */
#include "games/course1/Game1Main.h"

#include "games/course1/ListeningBoard.h"
#include "games/course1/QuizBoard.h"

#include <algorithm>
#include <array>

namespace games::course1 {

using namespace services;

namespace {

// The root's labels, in the order of the flow.
constexpr std::array<std::string_view, 8> stages{"startMc1", "helpMc1", "gameMc1", "endMc1",
                                                 "startMc2", "helpMc2", "gameMc2", "endMc2"};

} // namespace

Game1Main::Game1Main(engine::ClipPtr root) : _gameMc(std::move(root)) {
    engine::host().keepAwake(true);
    listenToKeys();
    onGame1();
}

// A second pause does nothing. Dropping the connection keeps the keys from acting until onPlayGame
// makes a new one.
void Game1Main::onStopGame() {
    if (std::exchange(_shared.paused, true)) {
        return;
    }
    _shared._toSound.onStopBgSound();
    _keys = {};
}

void Game1Main::onPlayGame() {
    // Goes on only after a pause, and not once the game is over, so that the keys stay off after
    // the end or the removal.
    if (!std::exchange(_shared.paused, false) || _over) {
        return;
    }
    if (progress().musicOn()) {
        _shared._toSound.onContinueBgSound();
    }
    listenToKeys();
    // Skipped just before the pause: playing on would wrap it round to its start.
    if (_film && _film->atLastFrame()) {
        _film->stop();
    }
}

void Game1Main::onDeleThis() {
    onStopGame();
    _over = true;
    _skip = {};
    _board.reset();
}

// Adding half the divisor rounds to the nearest whole number: 16 questions in 24 presses give
// (1600 + 12) / 24 = 67. No presses give 0 instead of a division by zero.
unsigned Game1Main::onGetCorrectRate() const {
    const unsigned presses = _shared._allClick;
    return presses == 0 ? 0 : (_allQue * 100 + presses / 2) / presses;
}

void Game1Main::onGame1() {
    if (progress().musicOn()) {
        _shared._toSound.onPlayBgSound("$Game1_BgSound");
    }
    playFilm("startMc1", "startMc", &Game1Main::onGame1Help);
}

void Game1Main::onGame1Help() {
    playFilm("helpMc1", "helpMc", &Game1Main::onGame1Start);
}

void Game1Main::onGame1Start() {
    openBoard<ListeningBoard>("gameMc1").onGame1Init();
}

void Game1Main::onGame2() {
    playFilm("startMc2", "startMc", &Game1Main::onGame2Help);
}

void Game1Main::onGame2Help() {
    playFilm("helpMc2", "helpMc", &Game1Main::onGame2Start);
}

void Game1Main::onGame2Start() {
    openBoard<QuizBoard>("gameMc2").onGame2Init();
}

void Game1Main::onNextGame() {
    // The root still stands at the label of the board that has ended, which tells the two apart.
    // playFilm then destroys that board.
    if (_gameMc->currentLabel() == "gameMc1") {
        playFilm("endMc1", "endMc", &Game1Main::onGame2);
    } else {
        playFilm("endMc2", "endMc", &Game1Main::onGameEnd);
    }
}

void Game1Main::onGameEnd() {
    // Set before the message goes out, so that a resume that follows it does not connect the keys
    // again.
    _over = true;
    _film = nullptr;
    _keys = {};
    _gameMc->send(ModuleEvent::QUIT_GAME_MODULE);
}

// The film's watch finds it at its end on the next tick.
void Game1Main::onJumpClickEvent() {
    if (!_shared.paused) {
        // playFilm sets _film before it connects the button, and goTo clears both, so there is a
        // film to move here.
        _film->gotoAndStop(_film->frameCount());
    }
}

void Game1Main::goTo(std::string_view label) {
    _skip = {};
    _film = nullptr;
    // The board keeps plain references to clips under the root, so it goes before the root changes
    // its frame.
    _board.reset();
    _gameMc->gotoAndStop(label);
    // While the child is at this stage, the pictures of the next are drawn.
    if (const auto at = std::ranges::find(stages, label);
        at != stages.end() && at + 1 != stages.end()) {
        // "endMc2" is the last label and has nothing after it to draw.
        _gameMc->paintAhead(*(at + 1));
    }
}

void Game1Main::playFilm(std::string_view label, std::string_view film, Step next) {
    goTo(label);
    _film = _gameMc->clip(film).shared();
    _film->gotoAndStop(2);
    // The step is bound to this object and runs when the film is at its last frame, whether it
    // played that far or was skipped.
    _toFrame.onFrame(*_film, {.frame = _film->frameCount()}, std::bind_front(next, this));
    // The endings have no skip button.
    if (engine::Node* button = _gameMc->find("jump_btn")) {
        _shared.focus.moveTo(*button, KeyFocus::Light::Flow);
        _skip = button->onClick([this] { onJumpClickEvent(); });
    }
}

template <typename Kind>
Kind& Game1Main::openBoard(std::string_view label) {
    goTo(label);
    // The caller starts the board through its init method afterwards, when _board is set and the
    // keys can reach it.
    _board = std::make_unique<Kind>(*_gameMc, _shared, [this] { onNextGame(); });
    return static_cast<Kind&>(*_board);
}

void Game1Main::listenToKeys() {
    _keys = engine::stage().keyDown.connect([this](engine::Key key) { keyHandler(key); });
}

void Game1Main::keyHandler(engine::Key key) {
    // Under a dialog the keys are the dialog's.
    if (key == engine::Key::Back || key == engine::Key::Menu ||
        mainClass().get_currentStopStateBol()) {
        return;
    }
    // During an ending _skip is empty, so Enter does nothing there.
    if (_board) {
        _board->onGetKeyDown(key);
    } else if (_skip && key == engine::Key::Enter) {
        onJumpClickEvent();
    }
}

} // namespace games::course1
