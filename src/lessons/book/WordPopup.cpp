/*
 * Steps the pop-up clip frame by frame between two labels, forwards to open and backwards to
 * close, with one tick handler for both directions. Its buttons and keys work between the two
 * moves, and the owner hears of the end through the callback.
 */
#include "lessons/book/WordPopup.h"

#include "lessons/book/BookKeys.h"
#include "lessons/book/BookPage.h"
#include "services/Services.h"

#include <fmt/core.h>

namespace lessons {

using namespace services;

WordPopup::WordPopup(engine::Clip& popup, std::size_t number, std::string sound,
                     TemporarySounds& voice, engine::Callback onClosed)
    : _popup(popup.shared()), _startLabel(fmt::format("start_{}_label", number)),
      _stopLabel(fmt::format("stop_{}_label", number)), _sound(std::move(sound)), _voice(voice),
      _onClosed(std::move(onClosed)) {
    _popup->gotoAndStop(_startLabel);
    _popup->show();
    move(State::Opening);
}

void WordPopup::pause() {
    wordBtnList(false);
}

void WordPopup::resume() {
    // A moving pop-up gets its buttons from wordMoveEvent when it arrives, so a resume gives them
    // back to an open one alone.
    if (_state == State::Open) {
        wordBtnList(true);
    }
}

void WordPopup::move(State state) {
    keys().setKeyboardEnabled(false);
    accessor().clickSoundHandler();
    _state = state;
    wordBtnList(false);
    _stepping = onTick([this] { wordMoveEvent(); });
}

void WordPopup::wordMoveEvent() {
    const bool opening = _state == State::Opening;
    if (opening) {
        _popup->nextFrame();
    } else {
        _popup->prevFrame();
    }
    // Arrival is known by the label of the current frame, so both labels must exist in the clip or
    // the ticks would go on.
    if (_popup->frameLabel() != (opening ? _stopLabel : _startLabel)) {
        return;
    }
    _stepping = {};
    keys().setKeyboardEnabled(true);
    if (opening) {
        _state = State::Open;
        _voice.makeGameSound(_sound);
        wordBtnList(true);
        _keys = addKeyListEvent("wordShow",
                                {{_popup->child("close_btn"), "01", [this] { WordClose(); }},
                                 {_popup->child("horn_mc"), "01", [this] { WordHornClick(); }}});
    } else {
        _keys = {};
        _popup->hide();
        // Comes last, because the callback may destroy this object.
        callIfSet(_onClosed);
    }
}

void WordPopup::wordBtnList(bool on) {
    engine::Node& close = _popup->child("close_btn");
    engine::Node& horn = _popup->child("horn_mc");
    close.setVisible(on);
    horn.setVisible(on);
    // Dropping the old clicks first keeps a second call with true from connecting the handlers
    // twice.
    _clicks = {};
    if (on) {
        _clicks += close.onClick([this] { WordClose(); });
        _clicks += horn.onClick([this] { WordHornClick(); });
    }
}

void WordPopup::WordHornClick() {
    accessor().clickSoundHandler();
    _popup->clip("horn_mc").gotoAndStop(hornSounding);
    _voice.makeGameSound(_sound);
}

void WordPopup::WordClose() {
    move(State::Closing);
}

} // namespace lessons
