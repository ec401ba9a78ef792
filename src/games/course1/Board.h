#pragma once

#include "games/course1/KeyFocus.h"
#include "games/course1/KeyRow.h"
#include "services/Services.h"

#include <span>

namespace games::course1 {

inline constexpr int wordCount = 8;

// What lasts from one stage of the game to the next.
struct Shared {
    services::SoundMain _toSound;
    KeyFocus focus;
    unsigned _allClick = 0; // presses of answer cards
    bool paused = false;
};

// What the two boards have in common. A question is spoken, and the child presses one of the cards
// "click_mc1", "click_mc2"..., which show words of the course, counted from 1.
class Board {
public:
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    virtual ~Board() = default;

    void onGetKeyDown(engine::Key key);

protected:
    struct Layout {
        int cardCount;
        std::string_view soundPrefix;
        std::span<const KeyRow> keyRows;
    };

    // `onOver` destroys the board.
    Board(engine::Clip& root, Shared& shared, engine::Callback onOver, Layout layout);

    // Speaks the question, and then takes touches.
    virtual void ask() = 0;
    virtual void onAddGameEvent(bool on);
    // Judges `_clickMc`, and plays the answer out until the return step.
    virtual void onCardPressed() = 0;

    // Takes the next answer out of the order.
    int drawWord();
    // Shows the answers, among other words, on all the cards.
    void deal(std::vector<int> answers);
    // What every return step begins with: the pressed card rests, and the keys act again.
    void endAnswer();
    void finish();

    // These cut what is being spoken.
    void speak(std::string_view symbol, engine::Callback then = {});
    void speakOwn(std::string_view kind, int number, engine::Callback then);
    void onGetRightSound(engine::Callback then);
    void onGetWrongSound(engine::Callback then);

    engine::Clip& clip(std::string_view path) const { return _board->clip(path); }
    engine::Clip& card(int number) const;
    int pressedWord() const { return _clickMc->clip("word_mc").frame(); }
    void focusFirstCard();

    engine::Clip* _clickMc = nullptr; // the card pressed last

private:
    void onGameClickEvent(engine::Clip& pressed);
    void onReplaySoundClickEvent();
    void onTipSoundClickEvent();
    void activate(engine::Clip& item);
    engine::Node& neighbour(engine::Node& from, engine::Key key) const;

    engine::ClipPtr _board;
    engine::Node& _lock; // where the focus waits after a card was pressed by key
    Shared& _shared;
    engine::Callback _onOver;
    Layout _layout;
    std::vector<int> _order;
    services::AddEventMain _toEvent;
    bool _answering = false; // from a card press until its return step
};

} // namespace games::course1
