/*
 * Makes at most one move a tick, and none until the help button can be tapped. A quiz on the
 * screen comes before the cards.
 */
#include "support/Course3Player.h"

#include <fmt/core.h>

namespace support {

void Course3Player::move() {
    if (!_app.canTap("help_btn")) {
        return;
    }
    if (_app.find("quiz_mc")) {
        answer();
        return;
    }
    for (int number = 8; number >= 1; --number) {
        if (const std::string card = fmt::format("card_{}_mc", number); _app.shown(card)) {
            operate(card);
            return;
        }
    }
}

void Course3Player::answer() {
    _lastWasWrong = _style.withMistakes && !_lastWasWrong;
    for (int number = 1; number <= 3; ++number) {
        const std::string option = fmt::format("option_{}_mc", number);
        // When the answer is to be wrong, this takes the first option whose frame differs from the
        // quiz's; otherwise the first that equals it.
        if ((_app.clip(option).frame() != _app.clip("quiz_mc").frame()) == _lastWasWrong) {
            operate(option);
            return;
        }
    }
}

} // namespace support
