/*
 * Steps through the stages of the game, from the first film to the quiz. enter() is the one way
 * into a stage: it drops what the stage before held, then starts a film or a game. A film's end or
 * a skip goes through nextLabelHandler() back to enter(). At most one game is held at a time, and
 * pause, resume and removal are passed on to it.
 */
#include "games/course3/Game_3_Handler.h"

#include "games/course3/Game1.h"
#include "games/course3/Game2.h"

namespace games::course3 {

using namespace services;

std::string_view Game_3_Handler::labelOf(Stage stage) {
    switch (stage) {
    case Stage::Introduction:
        return "start_1_label";
    case Stage::Help:
        return "help_1_label";
    case Stage::Cards:
        return "game_1_label";
    case Stage::Interlude:
        return "game_1_ComLabel";
    case Stage::Quiz:
        break;
    }
    return "game_2_label";
}

void Game_3_Handler::initGame(const engine::ClipPtr& root) {
    _gameSceneMc = root;
    enter(Stage::Introduction);
    if (progress().musicOn()) {
        _gameSoundsHandler.playBgSound();
    }
}

// Only the click is dropped. _skipKey stays, and continueFun() reads it as the sign that this
// stage can be skipped, so a resume in the interlude adds no click.
void Game_3_Handler::stopFun() {
    _skipClick = {};
    if (_game) {
        _game->stopFun();
    }
}

void Game_3_Handler::continueFun() {
    if (_skipKey) {
        listenForSkip();
    }
    if (_game) {
        _game->continueFun();
    }
}

void Game_3_Handler::removeFun() {
    _gameSoundsHandler.stopBgSound();
    _gameSoundsHandler.stopGameSound();
    _film.cancel();
    _skipClick = {};
    _skipKey = {};
    if (_game) {
        _game->leave();
    }
    StopMovieClip::stopMovie(*_gameSceneMc);
}

// A percentage, rounded down: 20 clicks give 15 * 100 / 20 = 75, and 16 give 93. Multiplying first
// matters, as 15 / 20 alone would be 0. No clicks give 0 instead of a division by zero.
unsigned Game_3_Handler::gameCorrectProportion() const {
    return _totalClick == 0 ? 0 : questionCount * 100 / _totalClick;
}

// Relies on Stage being declared in playing order. The quiz is last, so this must not be called
// from there.
void Game_3_Handler::nextLabelHandler() {
    enter(static_cast<Stage>(static_cast<int>(_currentState) + 1));
}

void Game_3_Handler::GameComHandler() {
    _gameSceneMc->send(ModuleEvent::QUIT_GAME_MODULE);
}

void Game_3_Handler::enter(Stage stage) {
    // Set first, because playFilm() reads it.
    _currentState = stage;
    _film.cancel();
    _game.reset();
    _skipClick = {};
    _skipKey = {};
    switch (stage) {
    case Stage::Introduction:
        playFilm(labelOf(stage), "start_1_mc");
        break;
    case Stage::Help:
        playFilm(labelOf(stage), "help_1_mc");
        break;
    case Stage::Cards:
        startGame<Game1>(labelOf(stage), "game_1_mc");
        break;
    case Stage::Interlude:
        playFilm(labelOf(stage), "game_1_ComMc");
        break;
    case Stage::Quiz:
        startGame<Game2>(labelOf(stage), "game_2_mc");
        // Leaves before the paintAhead() below, since no stage follows the quiz.
        return;
    }
    // While the child is at this stage, the pictures of the next are drawn.
    _gameSceneMc->paintAhead(labelOf(static_cast<Stage>(static_cast<int>(stage) + 1)));
}

void Game_3_Handler::playFilm(std::string_view label, std::string_view film) {
    _gameSceneMc->gotoAndStop(label);
    _film.start(_gameSceneMc->clip(film), [this] { nextLabelHandler(); });
    if (_currentState != Stage::Interlude) {
        listenForSkip();
        _skipKey =
            keys().hold({"start_1_label_game3", 0, {{_gameSceneMc->child("skip_btn"), "01", [this] {
                                                         nextLabelHandler();
                                                     }}}});
    }
}

template <typename Game>
void Game_3_Handler::startGame(std::string_view label, std::string_view scene) {
    _gameSceneMc->gotoAndStop(label);
    _game = std::make_unique<Game>(_gameSceneMc->clip(scene), *this);
    // Called once _game is set, so that a pause or a change of stage during the opening already
    // reaches the new game.
    _game->initGameScene();
}

void Game_3_Handler::listenForSkip() {
    _skipClick = _gameSceneMc->child("skip_btn").onClick([this] { nextLabelHandler(); });
}

} // namespace games::course3
