#pragma once

#include "engine/content/Load.h"
#include "services/motion/PlayThrough.h"

namespace lessons {

// The help film, from the start of its load until it is destroyed. It can be paused meanwhile.
class BookHelp {
public:
    // `onClose` comes at its last frame or at a tap on it, and should destroy it.
    explicit BookHelp(engine::Callback onClose);
    BookHelp(const BookHelp&) = delete;
    BookHelp& operator=(const BookHelp&) = delete;

    void pause();
    void resume();

private:
    void loadHelpComEvent(const engine::ClipPtr& root);
    // The film has reached its last frame. This destroys the help, so nothing may follow it.
    void helpPlayEvent() { _onClose(); }

    engine::Callback _onClose;
    engine::Load _file;
    bool _paused = false;
    services::PlayThrough _film;
    engine::Connection _click;
    engine::Connection _keys;
};

} // namespace lessons
