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
    // The chosen words in course order.
    static Words wordDataInit(const WordFlags& choice) { return flagged(choice); }
    void showArtNumber(std::string_view display, unsigned value, bool centred = true);
    void onPrev() { turnPage(-1); }
    void onNext() { turnPage(1); }
    void turnPage(int by);
    bool checkIsNewBadge(Word word) const;
    void freshSkipPagesBtnsStatus();
    void freshWordItems();
    void startInTween();
    void onHeadDelayOver();
    void onInTweenOver();
    void onComfirm();
    void onOutTweenOver();
    // Takes the next band of the still picture that slides in.
    void takeBand();
    // Moves a still picture in place of the panel.
    void slide(const engine::NodePtr& picture, double fromY, double toY, double seconds,
               engine::Ease ease, engine::Callback onDone);

    Words _wordDataArr;
    Words _newEarnTestedData;
    int _currentPage = 1;
    int _wholePageNum;
    engine::Clip& _skin;
    services::ControlSound _tipsSound;
    services::OneTimesFrameRate _delayHandler;
    services::ScopedTween _sliding;
    // The panel coming in, taken a band a tick while it waits to start, for its art is not drawn
    // yet and drawing it all at once would hold up a frame.
    engine::ContainerPtr _incoming = engine::Container::create("incoming");
    int _bandsTaken = 0;
    engine::Connection _takingBands;
};

} // namespace examination
