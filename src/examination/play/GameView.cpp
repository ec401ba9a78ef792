/*
 * Runs a test from the first level to the result, and owns the views on the way. A level's
 * finishing event opens the next level or, after the last, the result. Words that a level reports
 * and the history lacks are stored at once and also collected for the result. A confirm window
 * holds the level until it is answered, and leaving goes over the bus to the word selection.
 */
#include "examination/play/GameView.h"

#include "examination/common/ExaminationDispather.h"
#include "examination/common/ShareObjectController.h"
#include "examination/play/Levels.h"
#include "services/shell/ModuleEvent.h"

#include <fmt/core.h>

#include <algorithm>

namespace examination {

namespace {

constexpr int lastLevel = 2;

void backToChoosing() {
    bus().send(ExaminationEvent::CALL_WORDS_SELECTION_BY_DATA_EVENT);
}

bool isTested(Word word) {
    return ShareObjectController::getInstance().getTestingHistoty().at(word.course).at(word.index);
}

} // namespace

std::string GameView::sideFrame() {
    return std::string(services::ModuleEvent::CURRENT_REWARD_MODULE) + "_game";
}

GameView::GameView(const WordFlags& choice) : View("game"), _wordsDataArr(choice) {
    // Opened first, so that the backdrop lies beneath the skin and the levels.
    _background_sp.open(*this, 1);
    _skin = &addSkin("$_gameView_examinationModule");
    onTouch(_skin->child("back_btn"), [this] { onRequestBackComfirm(); });
    onTouch(_skin->child("fresh_btn"), [this] { onRequestRestartComfirm(); });
    _timer.startTimer();
    startPlay();
}

void GameView::dispose() {
    _listeners = {};
    _timer.dispose();
    _levelContent.close();
    _result.close();
    _background_sp.close();
    _restartComfirmView.close();
    _comfirmQuitGameWindow.close();
}

void GameView::startPlay() {
    // Must be counted before the level starts, because the levels change the history that it
    // reads.
    _notGetTestedNumsOnStart = getUnkonwWordsNum();
    _markNewEarnTested_arr.clear();
    addLevelContent(1);
}

void GameView::addLevelContent(int level) {
    _background_sp->changeBackGround(level);
    const auto content =
        createLevel(fmt::format("com.qorbel.examination.modules.Level{}", level), _wordsDataArr);
    _levelContent.hold(*this, content).registParentFun([this](Word word) {
        earnNewTestedForChildUint(word);
    });
    // The level has just been added on top, so the skin is raised to keep its buttons above it.
    _skin->raise();
    _levelContent.on(GameEvent::FINISHED_LEVEL_EVENT, [this, level] { levelsEventHandler(level); });
}

void GameView::levelsEventHandler(int level) {
    removeLevelContent();
    if (level == lastLevel) {
        showResult();
    } else {
        addLevelContent(level + 1);
    }
}

void GameView::earnNewTestedForChildUint(Word word) {
    // This read creates a missing history, without which the mark below would not be stored. A
    // word marked in level 1 is found tested in level 2, so it is listed once.
    if (!isTested(word)) {
        _markNewEarnTested_arr.push_back(word);
        ShareObjectController::getInstance().setTestingHistoty(word);
    }
}

unsigned GameView::getUnkonwWordsNum() const {
    // Counts the chosen words for which isTested answers false: 6 chosen with 2 tested gives 4.
    return static_cast<unsigned>(std::ranges::count(flagged(_wordsDataArr), false, isTested));
}

void GameView::onRequestBackComfirm() {
    holdLevel();
    if (_comfirmQuitGameWindow) {
        return;
    }
    _comfirmQuitGameWindow.open(*this);
    _comfirmQuitGameWindow.on(QuitAllConfirmEvent::YES_COMFIRM_EVENT, backToChoosing);
    _comfirmQuitGameWindow.on(QuitAllConfirmEvent::CACEL_COMFIRM_EVENT, [this] {
        _comfirmQuitGameWindow.close();
        releaseLevel();
    });
}

void GameView::onRequestRestartComfirm() {
    holdLevel();
    if (_restartComfirmView) {
        return;
    }
    _restartComfirmView.open(*this);
    for (const char* event :
         {ComfirmViewEvent::RECHOOSE_GAME_EVENT, ComfirmViewEvent::CACEL_COMFIRM_EVENT,
          ComfirmViewEvent::RESTART_GAME_EVENT}) {
        _restartComfirmView.on(event, [this, event] { comfirmEventHandler(event); });
    }
}

void GameView::comfirmEventHandler(std::string_view event) {
    // The event text is a static constant, so it is still valid after the window is closed.
    _restartComfirmView.close();
    if (event == ComfirmViewEvent::RECHOOSE_GAME_EVENT) {
        backToChoosing();
    } else if (event == ComfirmViewEvent::CACEL_COMFIRM_EVENT) {
        releaseLevel();
    } else {
        // The held level is not resumed: a new one takes its slot, which disposes of the old one.
        startPlay();
    }
}

void GameView::holdLevel() {
    if (_levelContent) {
        _levelContent->private_pause();
    }
}

void GameView::releaseLevel() {
    if (_levelContent) {
        _levelContent->private_resume();
    }
}

void GameView::showResult() {
    // The buttons stay hidden while the result is up; removeResult brings them back.
    _skin->child("back_btn").hide();
    _skin->child("fresh_btn").hide();
    _result.open(*this, _wordsDataArr, _markNewEarnTested_arr, _timer.stopTimer(),
                 _notGetTestedNumsOnStart);
    _result.on(GameEvent::REMOVE_RESULT_VIEW_EVENT, [this] { onRemoveResultViewRequest(); });
}

void GameView::onRemoveResultViewRequest() {
    removeResult();
    backToChoosing();
}

void GameView::removeResult() {
    _result.close();
    _skin->child("back_btn").show();
    _skin->child("fresh_btn").show();
}

} // namespace examination
