#pragma once

#include "examination/play/BackGroundView.h"
#include "examination/play/Level.h"
#include "examination/play/ResultView.h"
#include "examination/windows/QuitConfirmWindow.h"
#include "examination/windows/RestartComfirmView.h"
#include "services/timers/TimerFrameRate.h"

namespace examination {

// The screen on which the chosen words are tested: two levels, then the result.
class GameView : public View {
public:
    explicit GameView(const WordFlags& choice);

    void dispose() override;

private:
    void startPlay();
    void addLevelContent(int level);
    void earnNewTestedForChildUint(Word word);
    unsigned getUnkonwWordsNum() const;
    void onRequestBackComfirm();
    void onRequestRestartComfirm();
    // While a window is open, the level stands still.
    void holdLevel();
    void releaseLevel();
    void showResult();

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
