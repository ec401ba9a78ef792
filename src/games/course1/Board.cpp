/*
 * Runs the part of a question that both boards share: dealing words to cards, speaking, and taking
 * presses by key or pointer. Either kind of press goes through activate; a card press is counted,
 * turns the touches off and hands over to the derived board's onCardPressed. That board plays its
 * answer out in a chain of callbacks and comes back through endAnswer. Until then _answering keeps
 * Enter from acting.
 */
#include "games/course1/Board.h"

#include <fmt/core.h>

#include <numeric>

namespace games::course1 {

using namespace services;
using engine::Key;

namespace {

constexpr std::size_t replyCount = 5;

std::vector<int> shuffledWords() {
    std::vector<int> words(wordCount);
    std::iota(words.begin(), words.end(), 1);
    return ArrRandomMain::onRandomNum(words);
}

std::string anyReply(char kind) {
    return fmt::format("{}{}.wav", kind, randomIndex(replyCount) + 1);
}

} // namespace

Board::Board(engine::Clip& root, Shared& shared, engine::Callback onOver, Layout layout)
    : _board(root.clip("gameMc").shared()), _lock(root.child("lock_mc")), _shared(shared),
      _onOver(std::move(onOver)), _layout(layout), _order(shuffledWords()) {}

// Enter leads nowhere in neighbour, so it acts on the item already in focus. The focus must have
// been set before, since item() dereferences it.
void Board::onGetKeyDown(Key key) {
    engine::Node& item = neighbour(_shared.focus.item(), key);
    _shared.focus.moveTo(item, KeyFocus::Light::Key);
    // The speech of an answer drives the game on, so nothing may cut it.
    if (key == Key::Enter && !_answering) {
        activate(clip(item.name()));
        if (_answering) {
            // No key row starts from the lock, so the arrows leave the focus there until the
            // return step calls focusFirstCard.
            _shared.focus.moveTo(_lock, KeyFocus::Light::None);
        }
    }
}

void Board::onAddGameEvent(bool on) {
    // Clearing first means that turning the touches on twice does not make one press count twice.
    _toEvent.onDeleAll();
    if (!on) {
        return;
    }
    const auto listen = [this](engine::Clip& item) {
        _toEvent.onAdd(item, engine::PointerPhase::Click, [this, &item] {
            if (!_shared.paused) {
                activate(item);
            }
        });
    };
    clip(replayButton).gotoAndStop(1);
    listen(clip(replayButton));
    listen(clip(tipButton));
    for (int number = 1; number <= _layout.cardCount; ++number) {
        listen(card(number));
    }
}

// Must not be called once the order is empty; it starts with wordCount words, and each draw uses
// one up.
int Board::drawWord() {
    const int word = _order.back();
    _order.pop_back();
    return word;
}

// The answers go in first, so that each is sure of a card, and words not yet there fill the rest.
// For four cards and the answers 3 and 5, a shuffle that starts 5, 1, 3, 8 gives 3, 5, 1, 8, which
// is then mixed before it reaches the cards.
void Board::deal(std::vector<int> answers) {
    std::vector<int> words = std::move(answers);
    for (const int other : shuffledWords()) {
        if (std::ssize(words) < _layout.cardCount && std::ranges::count(words, other) == 0) {
            words.push_back(other);
        }
    }
    int number = 0;
    for (const int word : ArrRandomMain::onRandomNum(words)) {
        engine::Clip& dealt = card(++number);
        // A right answer hid its card, so it has to be shown again.
        dealt.show();
        dealt.gotoAndStop(1);
        dealt.clip("word_mc").gotoAndStop(word);
    }
}

// Forgets the pressed card, so a return step that needs pressedWord must read it before this call.
void Board::endAnswer() {
    std::exchange(_clickMc, nullptr)->gotoAndStop(1);
    _answering = false;
}

// The callback is moved out before it runs, because it destroys the board and _onOver with it.
void Board::finish() {
    callIfSet(std::exchange(_onOver, {}));
}

void Board::speak(std::string_view symbol, engine::Callback then) {
    _shared._toSound.onStopTipsSound();
    _shared._toSound.onMakeTipsSound(symbol, std::move(then));
}

void Board::speakOwn(std::string_view kind, int number, engine::Callback then) {
    speak(fmt::format("{}{}{}", _layout.soundPrefix, kind, number), std::move(then));
}

void Board::onGetRightSound(engine::Callback then) {
    speak(anyReply('r'), std::move(then));
    _clickMc->gotoAndPlay("right");
}

void Board::onGetWrongSound(engine::Callback then) {
    speak(anyReply('w'), std::move(then));
    _clickMc->gotoAndPlay("wrong");
}

engine::Clip& Board::card(int number) const {
    return clip(fmt::format("click_mc{}", number));
}

void Board::focusFirstCard() {
    _shared.focus.moveTo(card(card(1).visible() ? 1 : 2), KeyFocus::Light::Flow);
}

void Board::onGameClickEvent(engine::Clip& pressed) {
    _clickMc = &pressed;
    _answering = true;
    ++_shared._allClick;
    pressed.gotoAndStop("click");
    // A key may have cut the question, for which the horn was moving.
    clip(replayButton).gotoAndStop(1);
    onAddGameEvent(false);
    onCardPressed();
}

void Board::onReplaySoundClickEvent() {
    clip(replayButton).play();
    // The touches stay off until the question has been spoken, when the callback in ask turns them
    // on.
    onAddGameEvent(false);
    ask();
}

void Board::onTipSoundClickEvent() {
    // It may cut a question, whose end would have given the touches back.
    speak(fmt::format("{}tip", _layout.soundPrefix), [this] { onAddGameEvent(true); });
}

void Board::activate(engine::Clip& item) {
    if (item.name() == tipButton) {
        onTipSoundClickEvent();
    } else if (item.name() == replayButton) {
        onReplaySoundClickEvent();
    } else {
        onGameClickEvent(item);
    }
}

// From "click_mc4", Left leads to "click_mc3" while that is visible, and otherwise to the replay
// button. An item without a row, or a key without a move, leaves the focus where it is.
engine::Node& Board::neighbour(engine::Node& from, Key key) const {
    const auto row = std::ranges::find(_layout.keyRows, from.name(), &KeyRow::from);
    if (row == _layout.keyRows.end()) {
        return from;
    }
    const Move move = key == Key::Left    ? row->left
                      : key == Key::Up    ? row->up
                      : key == Key::Right ? row->right
                      : key == Key::Down  ? row->down
                                          : Move{};
    if (!move.item.empty() && clip(move.item).visible()) {
        return clip(move.item);
    }
    return move.otherwise.empty() ? from : clip(move.otherwise);
}

} // namespace games::course1
