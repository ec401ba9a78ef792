#include "examination/play/ResultView.h"

#include "examination/common/Events.h"
#include "examination/common/ShareObjectController.h"
#include "services/filters/ColorFilters.h"

#include <fmt/core.h>

#include <algorithm>

namespace examination {

namespace {

using services::wordtest::ColorFilters;

constexpr int perPageItemsNum = 8;

void setArrowEnabled(engine::Node& arrow, bool enabled) {
    arrow.setTouchable(enabled);
    arrow.setAlpha(enabled ? 1 : 0.3);
    arrow.setFilters({});
    if (!enabled) {
        ColorFilters::setSaturationFilters(arrow, 0);
    }
}

} // namespace

ResultView::ResultView(const WordFlags& choice, Words newMarks, std::int64_t playMilliseconds,
                       unsigned untestedAtStart)
    : View("result"), _wordDataArr(flagged(choice)), _newEarnTestedData(std::move(newMarks)),
      _wholePageNum((static_cast<int>(_wordDataArr.size()) + perPageItemsNum - 1) /
                    perPageItemsNum),
      _skin(addSkin("$_resultView_examinationModule")),
      _delayHandler(0.2, engine::frameRate, [this] { onHeadDelayOver(); }) {
    for (const auto& [arrow, by] : {std::pair{"prev_btn", -1}, std::pair{"next_btn", 1}}) {
        _skin.child(arrow).setVisible(_wholePageNum > 1);
        onTouch(_skin.child(arrow), std::bind_front(&ResultView::turnPage, this, by));
    }
    for (const char* closer : {"comfirm_btn", "close_btn", "alphaQuit_sp"}) {
        onTouch(_skin.child(closer), [this] { onComfirm(); });
    }

    const auto seconds = static_cast<unsigned>(playMilliseconds / 1000);
    showArtNumber("notTestedNum_mc", untestedAtStart);
    showArtNumber("wholeSelectedNum_mc", static_cast<unsigned>(_wordDataArr.size()));
    showArtNumber("hours_sp", seconds / 3600, false);
    showArtNumber("minutes_sp", seconds % 3600 / 60, false);
    showArtNumber("seconds_sp", seconds % 60, false);
    turnPage(0);

    _skin.hide();
    _delayHandler.startTimer();
}

void ResultView::dispose() {
    _listeners = {};
    _delayHandler.stopTimer();
    _sliding = {};
    _tipsSound.gc();
}

void ResultView::showArtNumber(std::string_view display, unsigned value, bool centred) {
    const engine::Clip& digits = _skin.clip(display);
    showDigits(digits, value);
    if (centred) {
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

void ResultView::freshSkipPagesBtnsStatus() {
    setArrowEnabled(_skin.child("prev_btn"), _currentPage > 1);
    setArrowEnabled(_skin.child("next_btn"), _currentPage < _wholePageNum);
}

void ResultView::freshWordItems() {
    const WordFlags history = ShareObjectController::getInstance().getTestingHistoty();
    for (int place = 0; place < perPageItemsNum; ++place) {
        const int entry = (_currentPage - 1) * perPageItemsNum + place;
        engine::Clip& tile = _skin.clip(fmt::format("wordItem{}_sp", place));
        engine::Node& mark = tile.child("tested_sp");
        mark.setFilters({});
        tile.setVisible(entry < std::ssize(_wordDataArr));
        if (!tile.visible()) {
            tile.clip("word_mc").stop();
            continue;
        }
        const Word word = _wordDataArr[static_cast<std::size_t>(entry)];
        tile.clip("word_mc").gotoAndStop(word.label());
        mark.setVisible(history.at(word.course).at(word.index));
        if (std::ranges::count(_newEarnTestedData, word) > 0) {
            ColorFilters::setGlowFilter(mark, 0x3366FF, 0.7, 8, 8, 5);
        }
    }
}

void ResultView::onHeadDelayOver() {
    speak(_tipsSound, "$_flying_mp3_examinationModule");
    slide(-engine::stage().area().height, 0, 0.8, engine::Ease::BackOut, [this] {
        _skin.show();
        speak(_tipsSound, "$_showResult_mp3_examinationModule");
    });
}

void ResultView::onComfirm() {
    setChildrenTouchable(false);
    _tipsSound.runEndFunImmediately(false);
    _skin.hide();
    slide(0, -engine::stage().area().height, 0.5, engine::Ease::BackIn,
          [this] { send(GameEvent::REMOVE_RESULT_VIEW_EVENT); });
}

void ResultView::slide(double fromY, double toY, double seconds, engine::Ease ease,
                       engine::Callback onDone) {
    const auto picture = engine::Bitmap::create(engine::snapshot(_skin, engine::stage().area()));
    picture->setY(fromY);
    add(picture);
    const auto finish = [&still = *picture, onDone = std::move(onDone)] {
        still.removeFromParent();
        onDone();
    };
    _sliding =
        engine::animate(*picture, {.seconds = seconds, .ease = ease, .y = toY, .onDone = finish});
}

} // namespace examination
