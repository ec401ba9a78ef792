/*
 * Plays the first game one press at a time. Each call of `move` listens, and if the game takes
 * presses, picks a card or asks for the question again. What was heard, the score at the last
 * right press and whether the last press was wrong are kept between calls.
 */
#include "support/Course1Player.h"

#include <array>
#include <utility>

namespace support {

void Course1Player::move() {
    if (!_app.find("gameMc")) {
        return;
    }
    // Comes before the check for presses, since the word may be over by the time the cards can be
    // tapped.
    listen();
    if (!_app.canTap("tip_mc")) {
        return;
    }
    // A question cut short by someone else's press was not heard, and is asked for again.
    const int score = _app.clip("score_mc").frame();
    // The exchange clears the mark, so each right press is checked once; 0 means that none is
    // pending.
    if (std::exchange(_scoreWhenRight, 0) == score) {
        _heard = 0;
    }
    // A picture shows the word as its frame; without one, the word heard is the answer.
    const int answer = _app.find("pic_mc") ? _app.clip("pic_mc").frame() : _heard;
    if (answer == 0) {
        press("replaySound_mc");
        return;
    }
    // With mistakes on, wrong and right presses take turns; otherwise it stays false.
    _lastWasWrong = _style.withMistakes && !_lastWasWrong;
    if (!_lastWasWrong) {
        _scoreWhenRight = score;
    }
    press(findCard(_app, answer, !_lastWasWrong));
}

std::string Course1Player::findCard(drive::Driver& app, int word, bool showsIt) {
    for (std::string card : {"click_mc1", "click_mc2", "click_mc3", "click_mc4"}) {
        // Hidden cards are passed over. With `showsIt` false, the first card showing another word
        // is taken.
        if (app.shown(card) && (app.clip(card + "/word_mc").frame() == word) == showsIt) {
            return card;
        }
    }
    throw std::runtime_error("no such card is dealt for word " + std::to_string(word));
}

void Course1Player::listen() {
    if (!_app.find("npc_mc") || _app.clip("npc_mc").currentLabel() != "talk") {
        return;
    }
    for (const std::string& sound : _app.playingSounds()) {
        if (sound.starts_with("$Game1_game1_word")) {
            // The last character is the word's digit, so a name ending in "word3" gives 3.
            _heard = sound.back() - '0';
        }
    }
}

// This game has no focus list, so the arrows are tried until the item glows.
void Course1Player::press(const std::string& item) {
    using engine::Key;
    if (!_style.byKeys) {
        _app.tap(item);
        return;
    }
    constexpr std::array arrows{Key::Left, Key::Up, Key::Right, Key::Down};
    // A filter on the item is the glow that marks it as chosen. The limit ends the search when the
    // keys cannot reach it.
    for (int presses = 0; _app.node(item).filters().empty(); ++presses) {
        if (presses == 1000) {
            throw std::runtime_error("the keys do not reach " + item);
        }
        _app.key(arrows.at(_wandering() % arrows.size()));
    }
    _app.key(Key::Enter);
}

} // namespace support
