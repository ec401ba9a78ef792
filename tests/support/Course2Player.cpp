/*
 * Plays a game by ear. Each move first looks for the asked word among the sounds now playing, and
 * acts only once the resound button can be tapped. The word is kept between ticks, because its
 * sound may be over by then.
 */
#include "support/Course2Player.h"

#include "services/Services.h"

#include <fmt/core.h>

namespace support {

namespace {

constexpr int wordCount = 8;

} // namespace

void Course2Player::move() {
    if (!listen()) {
        return;
    }
    // With mistakes on, the answers alternate wrong, right, wrong; otherwise this stays false.
    _lastWasWrong = _style.withMistakes && !_lastWasWrong;
    const std::string kind = _app.find("op0_mc") ? "op" : "word";
    std::string choice = piece(kind, !_lastWasWrong);
    // Every wrong word may have gone already.
    if (choice.empty()) {
        choice = piece(kind, true);
    }
    operate(choice);
    if (kind == "op") {
        operate(piece("nest", true));
    }
}

bool Course2Player::listen() {
    for (const std::string& sound : _app.playingSounds()) {
        for (unsigned word = 0; word < wordCount; ++word) {
            if (sound == services::askedWordSound(1, word) ||
                sound == services::askedPhraseSound(1, word)) {
                _word = static_cast<int>(word);
            }
        }
    }
    return _app.canTap("resound_mc");
}

std::string Course2Player::piece(const std::string& kind, bool fitting) {
    // The search ends at the first number that has no clip, so pieces must be numbered from 0
    // without a gap.
    for (int number = 0;; ++number) {
        std::string name = fmt::format("{}{}_mc", kind, number);
        if (!_app.find(name)) {
            return {};
        }
        const std::string face = name + "/word_mc";
        // Faces repeat every eight frames: frame 11 gives (11 - 1) % 8 = 2, which is word 2.
        if (_app.shown(face) && ((_app.clip(face).frame() - 1) % wordCount == _word) == fitting) {
            return name;
        }
    }
}

} // namespace support
