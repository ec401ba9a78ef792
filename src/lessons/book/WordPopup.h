#pragma once

#include "engine/display/Clip.h"
#include "services/sound/TemporarySounds.h"

namespace lessons {

// The pop-up of a tapped word, from its opening to its closing. The keys are off while it moves.
class WordPopup {
public:
    // `number` counts the page's words from 1. `onClosed` may destroy the pop-up.
    WordPopup(engine::Clip& popup, std::size_t number, std::string sound,
              services::TemporarySounds& voice, engine::Callback onClosed);
    WordPopup(const WordPopup&) = delete;
    WordPopup& operator=(const WordPopup&) = delete;

    void pause();
    void resume();

private:
    enum class State { Opening, Open, Closing };

    void move(State state);
    void wordMoveEvent();
    void wordBtnList(bool on);
    void WordHornClick();
    void WordClose();

    engine::ClipPtr _popup;
    std::string _startLabel;
    std::string _stopLabel;
    std::string _sound;
    services::TemporarySounds& _voice;
    engine::Callback _onClosed;
    State _state = State::Opening;
    engine::Connection _stepping;
    engine::Connections _clicks;
    engine::Connection _keys;
};

} // namespace lessons
