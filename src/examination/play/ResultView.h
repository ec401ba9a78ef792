#pragma once

#include "examination/common/View.h"
#include "examination/common/Words.h"
#include "services/timers/OneTimesFrameRate.h"

namespace examination {

// The panel that ends a test. When it has slid away it sends GameEvent::REMOVE_RESULT_VIEW_EVENT.
class ResultView : public View {
public:
    ResultView(const WordFlags& choice, Words newMarks, std::int64_t playMilliseconds,
               unsigned untestedAtStart);

    void dispose() override;

private:
    void showArtNumber(std::string_view display, unsigned value, bool centred = true);
    void turnPage(int by);
    void freshSkipPagesBtnsStatus();
    void freshWordItems();
    void onHeadDelayOver();
    void onComfirm();
    // Moves a still picture in place of the panel.
    void slide(double fromY, double toY, double seconds, engine::Ease ease,
               engine::Callback onDone);

    Words _wordDataArr;
    Words _newEarnTestedData;
    int _currentPage = 1;
    int _wholePageNum;
    engine::Clip& _skin;
    services::ControlSound _tipsSound;
    services::OneTimesFrameRate _delayHandler;
    services::ScopedTween _sliding;
};

} // namespace examination
