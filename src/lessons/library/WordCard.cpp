/*
 * Builds a word's card and answers its controls. Sounds go through say, which keeps track of the
 * one horn that is moving, and the stroke order is a clip stepped frame by frame on a tick
 * connection. The ink pad works on the same clip, and pausing holds the stroke order while it ends
 * a stroke of ink.
 */
#include "lessons/library/WordCard.h"

#include "lessons/library/Presses.h"

#include <fmt/core.h>

namespace lessons {

using namespace services;

namespace {

// The insets differ by side. A pad at x 100 with width 200 gives x 105 and width 185, so the right
// edge is 290, which is 10 inside.
engine::Rect padBounds(const engine::Clip& card) {
    constexpr double nearInset = 5;
    constexpr double farInset = 10;
    const engine::Rect pad = card.child("write_mc").stageBounds();
    return {pad.x + nearInset, pad.y + nearInset, pad.width - nearInset - farInset,
            pad.height - nearInset - farInset};
}

} // namespace

// The pad is built from the card, so _card has to stay declared before _ink. Courses count from 0,
// and the clip names from 1.
WordCard::WordCard(engine::Container& layer, CourseWord word)
    : _word(word), _card(LoadMovieClip::sceneLoadHandler(
                       &layer, fmt::format("$_WordCare{}_mc", word.course + 1))),
      _ink(*_card, padBounds(*_card)) {
    engine::Clip& horn = _card->clip("horn_mc");
    horn.gotoAndStop(1);
    _card->clip("spell_mc").gotoAndStop(word.frame());
    rewindOrder();
    showTerm(0);
    for (const char* name : {"order_mc", "terms_mc", "spell_mc"}) {
        _card->clip(name).setInputEnabled(false);
    }

    const auto onPress = [this](const char* name, engine::Callback action) {
        _presses += onPressWithClick(_card->child(name), std::move(action));
    };
    onPress("horn_mc", [this, &horn] { say(_word.sound(), horn); });
    onPress("terms_pic", [this] { say(_word.termSound(_term), termHorn()); });
    onPress("next_mc", [this] { showTerm(_term + 1); });
    onPress("prev_mc", [this] { showTerm(_term - 1); });
    onPress("order_btn", [this] { OrderDown(); });
    onPress("rubber_btn", [this] { _ink.clear(); });
    _presses += _card->child("write_mc").onPress([this](const engine::PointerEvent& press) {
        if (_ink.press(press.position)) {
            accessor().clickSoundHandler();
        }
    });
}

void WordCard::pause() {
    // The tick connection is kept, so the stroke order goes on from the same frame after resume.
    _stopBol = true;
    _ink.lift();
}

void WordCard::resume() {
    _stopBol = false;
}

void WordCard::say(const std::string& sound, engine::Clip& horn) {
    // The earlier horn is put to rest before its pointer is overwritten, or it would go on moving.
    restHorn();
    _soundingHorn = &horn;
    horn.play();
    _sounds.makeGameSound(sound);
}

void WordCard::restHorn() {
    // This is also the callback given to _sounds, and by then showTerm may have let go of the
    // horn.
    if (_soundingHorn) {
        std::exchange(_soundingHorn, nullptr)->gotoAndStop(1);
    }
}

void WordCard::showTerm(unsigned term) {
    _term = term;
    _card->clip("terms_mc").gotoAndStop(_word.termFrame(term));
    _card->clip("terms_pic").gotoAndStop(_word.termFrame(term));
    // The last term's sound goes on, but this picture's horn is not saying it.
    if (_soundingHorn == &termHorn()) {
        _soundingHorn = nullptr;
    }
    termHorn().gotoAndStop(1);
    // Hiding the buttons at the ends is what keeps _term in range: their handlers add or subtract
    // 1 unchecked, and 0 - 1 would wrap round.
    _card->child("prev_mc").setVisible(term > 0);
    _card->child("next_mc").setVisible(term + 1 < CourseWord::termCount);
}

void WordCard::OrderDown() {
    // A press while the strokes are playing starts them again from the first frame.
    _ink.clear();
    rewindOrder();
    _orderStep = onTick([this] { orderPlayEvent(); });
}

void WordCard::orderPlayEvent() {
    if (_stopBol) {
        return;
    }
    engine::Clip& order = _card->clip("order_mc");
    order.nextFrame();
    // The end label belongs to this word's stretch of a clip shared by several. Index 0 runs from
    // word_1_label to word_1_labelCom, then goes back and drops the tick.
    if (order.frameLabel() == fmt::format("word_{}_labelCom", _word.index + 1)) {
        rewindOrder();
    }
}

void WordCard::rewindOrder() {
    _orderStep = {};
    _card->clip("order_mc").gotoAndStop(fmt::format("word_{}_label", _word.index + 1));
}

} // namespace lessons
