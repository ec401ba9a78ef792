/*
 * Plays one timeline that stops at a label for each question and ends the game at its last frame.
 * ask() sets the hidden answer clip and the options to picture frames, and choose() judges a
 * choice by comparing the two. A right choice moves _currentNum on and lets the timeline run; a
 * wrong one opens the same question again.
 */
#include "games/course3/Game2.h"

#include "games/course3/Game_3_Handler.h"

#include <fmt/core.h>

namespace games::course3 {

using namespace services;

namespace {

constexpr int optionCount = 3;

// The picture that answers each question.
constexpr std::array ansArr{5, 1, 2, 6, 3, 7, 8};

// The name of each picture.
constexpr std::array speechArr{"$_mp3_course_term_3_1_1", "$_mp3_course_term_3_2_1",
                               "$_mp3_course_term_3_3_1", "$_mp3_course_term_3_4_1",
                               "$_addSpeSound1",          "$_mp3_course_term_3_7_2",
                               "$_mp3_course_term_3_7_1", "$_mp3_course_term_3_8_1"};

} // namespace

void Game2::listen() {
    engine::Node& helpButton = _sceneMc->child("help_btn");
    std::vector<KeyData> items{{helpButton, "01", [this] { help(); }}};
    for (int number = 1; number <= optionCount; ++number) {
        engine::Clip& option = numbered("option", number);
        // Takes off the glow that choose() put on an option.
        option.setFilters({});
        items.emplace_back(option, "01", [this, &option] { choose(option); });
    }
    // Clicks and keys share these actions; the refresh button below is given a click only.
    for (const KeyData& item : items) {
        _input += item.btn->onClick(item.callBackFun);
    }
    _input += _sceneMc->child("refresh_btn").onClick([this] { replay(); });
    _input += keys().hold({"game2Key", 1, std::move(items)});
}

void Game2::playToQuestion() {
    const auto arrived = [this, question = fmt::format("quiz_{}_label", _currentNum)] {
        // No question follows the last one, so the final frame must stop the wait too.
        return _sceneMc->atLastFrame() || _sceneMc->frameLabel() == question;
    };
    playUntil(*_sceneMc, arrived, [this] {
        // Tested again to tell the two stops apart; asking past the seventh question would make
        // at() throw in ask().
        if (_sceneMc->atLastFrame()) {
            _parentClass.GameComHandler();
        } else {
            ask();
        }
    });
}

void Game2::ask() {
    // Questions count from 1: question 4 reads entry 3, which is picture 6.
    const int answer = ansArr.at(_currentNum - 1);
    _sceneMc->clip("quiz_mc").gotoAndStop(answer);
    // The clip is hidden but keeps its frame, which choose() reads.
    _sceneMc->clip("quiz_mc").hide();
    int number = 1;
    for (const int picture : ExtractArray::extractArr({answer}, optionCount, 1, speechArr.size())) {
        numbered("option", number++).gotoAndStop(picture);
    }
    inputOn();
}

void Game2::help() const {
    _parentClass.tempSoundHandler("$_mp3_game_help_3_2");
}

void Game2::replay() {
    inputOff();
    _sceneMc->gotoAndPlay(fmt::format("start_{}_label", _currentNum));
    playToQuestion();
}

void Game2::choose(engine::Clip& option) {
    inputOff();
    FiltersHandler::FilterGlede(option, 0xFFFF00, 1, 10, 10, 10);
    // Frames count from 1, so picture 6 speaks entry 5.
    _parentClass.tempSoundHandler(speechArr.at(static_cast<std::size_t>(option.frame() - 1)));
    _parentClass.addClickNum();

    engine::Clip& answer = _sceneMc->clip("quiz_mc");
    const bool right = option.frame() == answer.frame();
    answer.setVisible(right);
    // The verdict waits for the picture's name to be spoken, and the input stays off until then.
    afterVoice([this, right] {
        _parentClass.tempSoundHandler(right ? "$_game_end_mp3_1" : "$_game_fail_mp3_1");
        if (right) {
            // The number moves first, because playToQuestion() builds the label it waits for from
            // it.
            ++_currentNum;
            playToQuestion();
        } else {
            inputOn();
        }
    });
}

} // namespace games::course3
