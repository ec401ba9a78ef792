#pragma once

#include "games/course3/SubGame.h"

namespace games::course3 {

// The game of course 3: an introduction, a help film, the card game, an interlude and the quiz.
class Game_3_Handler : public services::IGameModule {
public:
    void initGame(const engine::ClipPtr& root) override;
    void stopFun() override;
    void continueFun() override;
    void removeFun() override;
    unsigned gameCorrectProportion() const override;
    unsigned totalNum() const override { return questionCount; }

    // For the two games.
    void tempSoundHandler(std::string_view symbol) { _gameSoundsHandler.makeGameSound(symbol); }
    services::GameSoundsHandler& get_soundHandler() { return _gameSoundsHandler; }
    void addClickNum() { ++_totalClick; }
    // Destroys the game that calls it.
    void nextLabelHandler();
    void GameComHandler();

private:
    static constexpr unsigned questionCount = 15;

    enum class Stage { Introduction, Help, Cards, Interlude, Quiz };
    // The label at which the game's root shows a stage.
    static std::string_view labelOf(Stage stage);

    void enter(Stage stage);
    void playFilm(std::string_view label, std::string_view film);
    template <typename Game>
    void startGame(std::string_view label, std::string_view scene);
    void listenForSkip();

    engine::ClipPtr _gameSceneMc;
    services::GameSoundsHandler _gameSoundsHandler{"$_game3BgSound"};
    unsigned _totalClick = 0;
    Stage _currentState = Stage::Introduction;
    services::PlayThrough _film;
    std::unique_ptr<SubGame> _game;
    engine::Connection _skipClick;
    engine::Connection _skipKey;
};

} // namespace games::course3
