#pragma once

#include "examination/play/BackGroundView.h"
#include "examination/play/Level.h"
#include "examination/play/ResultView.h"
#include "examination/windows/QuitConfirmWindow.h"
#include "examination/windows/RestartComfirmView.h"
#include "services/timers/TimerFrameRate.h"

#include <array>

namespace examination {

// The screen on which the chosen words are tested: two levels, then the result.
class GameView : public View {
public:
    // What it shows as it opens: its skin, and the first level's backdrop and parts.
    static constexpr std::array shownFirst{
        "$_gameView_examinationModule",        "$_gameBack1_examinationModule",
        "$_wordTipsMc_examinationModule",      "$_reSound_mc_examinationModule",
        "$_percentsShowing_examinationModule", "$_baoguan1_examinationModule"};
    // The side frame's label while it is shown.
    static std::string sideFrame();

    explicit GameView(const WordFlags& choice);

    void dispose() override;

private:
    void startPlay();
    void addLevelContent(int level);
    void removeLevelContent() { _levelContent.close(); }
    void levelsEventHandler(int level);
    void earnNewTestedForChildUint(Word word);
    unsigned getUnkonwWordsNum() const;
    void onRequestBackComfirm();
    void onRequestRestartComfirm();
    // The answer of the restart window.
    void comfirmEventHandler(std::string_view event);
    // While a window is open, the level stands still.
    void holdLevel();
    void releaseLevel();
    void showResult();
    void onRemoveResultViewRequest();
    void removeResult();

    WordFlags _wordsDataArr;
    unsigned _notGetTestedNumsOnStart = 0;
    Words _markNewEarnTested_arr;
    services::TimerFrameRate _timer{engine::frameRate};
    engine::Clip* _skin;
    ViewSlot<BackGroundView> _background_sp;
    ViewSlot<Level> _levelContent;
    ViewSlot<ResultView> _result;
    ViewSlot<RestartComfirmView> _restartComfirmView;
    ViewSlot<QuitGameConfirmWindow> _comfirmQuitGameWindow;
};

} // namespace examination
