/*
 * Shows the words of a finished test page by page, with the round's figures, in a panel that
 * enters and leaves as a still picture. Construction fills the skin, hides it and starts a short
 * delay, during which ticks photograph it band by band. When the delay ends, the bands slide down
 * as one picture, and the live skin appears once they stop. Confirming swaps the skin for a single
 * snapshot that slides up, and only then is the closing event sent.
 */
#include "examination/play/ResultView.h"

#include "examination/common/Events.h"
#include "examination/common/ShareObjectController.h"
#include "services/filters/ColorFilters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace examination {

namespace {

using services::wordtest::ColorFilters;

// Must match the skin, whose tiles are looked up as wordItem0_sp to wordItem7_sp.
constexpr int perPageItemsNum = 8;
// Of the still picture that slides in, taken one a tick.
constexpr int incomingBands = 4;

// Filters are cleared first in both cases, so an arrow that is enabled again loses its grey.
void setArrowEnabled(engine::Node& arrow, bool enabled) {
    arrow.setTouchable(enabled);
    arrow.setAlpha(enabled ? 1 : 0.3);
    arrow.setFilters({});
    if (!enabled) {
        ColorFilters::setSaturationFilters(arrow, 0);
    }
}

} // namespace

// The page count rounds up: 17 words give (17 + 7) / 8 = 3 pages, 16 give 23 / 8 = 2.
ResultView::ResultView(const WordFlags& choice, Words newMarks, std::int64_t playMilliseconds,
                       unsigned untestedAtStart)
    : View("result"), _wordDataArr(wordDataInit(choice)), _newEarnTestedData(std::move(newMarks)),
      _wholePageNum((static_cast<int>(_wordDataArr.size()) + perPageItemsNum - 1) /
                    perPageItemsNum),
      _skin(addSkin("$_resultView_examinationModule")),
      _delayHandler(0.2, engine::frameRate, [this] { onHeadDelayOver(); }) {
    for (const auto& [arrow, turn] :
         {std::pair{"prev_btn", &ResultView::onPrev}, std::pair{"next_btn", &ResultView::onNext}}) {
        _skin.child(arrow).setVisible(_wholePageNum > 1);
        onTouch(_skin.child(arrow), std::bind_front(turn, this));
    }
    for (const char* closer : {"comfirm_btn", "close_btn", "alphaQuit_sp"}) {
        onTouch(_skin.child(closer), [this] { onComfirm(); });
    }

    // 3725000 ms become 3725 s, shown as 1 hour, 125 / 60 = 2 minutes and 5 seconds.
    const auto seconds = static_cast<unsigned>(playMilliseconds / 1000);
    showArtNumber("notTestedNum_mc", untestedAtStart);
    showArtNumber("wholeSelectedNum_mc", static_cast<unsigned>(_wordDataArr.size()));
    showArtNumber("hours_sp", seconds / 3600, false);
    showArtNumber("minutes_sp", seconds % 3600 / 60, false);
    showArtNumber("seconds_sp", seconds % 60, false);
    // Stays on page 1 but fills its tiles, which must be done before the ticks start to photograph
    // the skin.
    turnPage(0);
    startInTween();
}

void ResultView::startInTween() {
    _skin.hide();
    _delayHandler.startTimer();
    _takingBands = engine::onTick([this] { takeBand(); });
}

void ResultView::takeBand() {
    const engine::Rect stage = engine::stage().area();
    // Ends the ticking on the tick after the last band, unless onHeadDelayOver() has ended it
    // already.
    if (_bandsTaken >= incomingBands) {
        _takingBands = {};
        return;
    }
    const double height = stage.height / incomingBands;
    const engine::Rect band{stage.x, stage.y + height * _bandsTaken, stage.width, height};
    const auto picture = engine::Bitmap::create(engine::snapshot(_skin, band));
    // On a stage 600 high a band is 150: density 1.5 gives 225 whole rows, but 1.25 gives 187.5.
    const double rows = height * picture->image().density;
    if (rows != std::round(rows)) {
        // Bands that do not end on whole pixels would not join seamlessly: the picture is taken
        // whole.
        _incoming->add(engine::Bitmap::create(engine::snapshot(_skin, stage)));
        // Counts every band as taken, so that neither a tick nor the loop in onHeadDelayOver()
        // adds another picture.
        _bandsTaken = incomingBands;
        return;
    }
    picture->setPosition(band.origin());
    _incoming->add(picture);
    ++_bandsTaken;
}

// The touches, the delay, the ticks and the tween all call back into this view, so each is dropped
// here.
void ResultView::dispose() {
    _listeners = {};
    _delayHandler.stopTimer();
    _takingBands = {};
    _sliding = {};
    _tipsSound.gc();
}

void ResultView::showArtNumber(std::string_view display, unsigned value, bool centred) {
    const engine::Clip& digits = _skin.clip(display);
    showDigits(digits, value);
    if (centred) {
        // With 42 the two digits stand either side of x = 0; with 7 the tens digit is hidden and
        // the units digit moves to 0.
        engine::Node& tens = digits.child("num1_mc");
        engine::Node& units = digits.child("num0_mc");
        tens.setVisible(value >= 10);
        tens.setX(-tens.width() / 2 - 2);
        units.setX(value >= 10 ? units.width() / 2 + 2 : 0);
    }
}

void ResultView::turnPage(int by) {
    _currentPage = std::clamp(_currentPage + by, 1, _wholePageNum);
    freshSkipPagesBtnsStatus();
    freshWordItems();
}

bool ResultView::checkIsNewBadge(Word word) const {
    return std::ranges::count(_newEarnTestedData, word) > 0;
}

void ResultView::freshSkipPagesBtnsStatus() {
    setArrowEnabled(_skin.child("prev_btn"), _currentPage > 1);
    setArrowEnabled(_skin.child("next_btn"), _currentPage < _wholePageNum);
}

void ResultView::freshWordItems() {
    const WordFlags history = ShareObjectController::getInstance().getTestingHistoty();
    for (int place = 0; place < perPageItemsNum; ++place) {
        // Place 3 on page 2 is entry 8 + 3 = 11; places past the last word are hidden and their
        // clips stopped.
        const int entry = (_currentPage - 1) * perPageItemsNum + place;
        engine::Clip& tile = _skin.clip(fmt::format("wordItem{}_sp", place));
        engine::Node& mark = tile.child("tested_sp");
        // Tiles are reused from page to page, so the glow of the word shown before must go.
        mark.setFilters({});
        tile.setVisible(entry < std::ssize(_wordDataArr));
        if (!tile.visible()) {
            tile.clip("word_mc").stop();
            continue;
        }
        const Word word = _wordDataArr[static_cast<std::size_t>(entry)];
        tile.clip("word_mc").gotoAndStop(word.label());
        mark.setVisible(history.at(word.course).at(word.index));
        if (checkIsNewBadge(word)) {
            ColorFilters::setGlowFilter(mark, 0x3366FF, 0.7, 8, 8, 5);
        }
    }
}

void ResultView::onHeadDelayOver() {
    speak(_tipsSound, "$_flying_mp3_examinationModule");
    // Takes at once whatever bands the ticks did not reach; each call raises _bandsTaken, so the
    // loop ends.
    while (_bandsTaken < incomingBands) {
        takeBand();
    }
    _takingBands = {};
    // Hands the container over and leaves _incoming null, so takeBand() must not add to it after
    // this.
    slide(std::exchange(_incoming, {}), -engine::stage().area().height, 0, 0.8,
          engine::Ease::BackOut, [this] { onInTweenOver(); });
}

void ResultView::onInTweenOver() {
    _skin.show();
    speak(_tipsSound, "$_showResult_mp3_examinationModule");
}

void ResultView::onComfirm() {
    // Comes first, so that a second touch cannot start another slide.
    setChildrenTouchable(false);
    _tipsSound.runEndFunImmediately(false);
    _skin.hide();
    slide(engine::Bitmap::create(engine::snapshot(_skin, engine::stage().area())), 0,
          -engine::stage().area().height, 0.5, engine::Ease::BackIn, [this] { onOutTweenOver(); });
}

void ResultView::onOutTweenOver() {
    send(GameEvent::REMOVE_RESULT_VIEW_EVENT);
}

void ResultView::slide(const engine::NodePtr& picture, double fromY, double toY, double seconds,
                       engine::Ease ease, engine::Callback onDone) {
    picture->setY(fromY);
    add(picture);
    // Holds the picture by reference only: being a child of this view keeps it there until the
    // slide ends.
    const auto finish = [&still = *picture, onDone = std::move(onDone)] {
        still.removeFromParent();
        onDone();
    };
    _sliding =
        services::animate(*picture, {.seconds = seconds, .ease = ease, .y = toY, .onDone = finish});
}

} // namespace examination
