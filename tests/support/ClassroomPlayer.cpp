/*
 * Takes a classroom from its introduction to the review or the game, waiting at each step for what
 * shows that the last one is over.
 */
#include "support/ClassroomPlayer.h"

#include "services/Services.h"

#include <fmt/core.h>

namespace support {

using namespace services;

void ClassroomPlayer::choose(unsigned index) {
    operate(fmt::format("word_{}_mc", index));
}

void ClassroomPlayer::learn(unsigned index) {
    choose(index);
    waitUntil("the end of the teaching", [this] {
        // Both must hold: the write button is shown, and the picture has come to rest at -660.
        return _app.shown("control_mc/write_mc") && _app.node("pic_mc").y() == -660;
    });
}

void ClassroomPlayer::playToReview() {
    waitForState(ModuleEvent::CURRENT_LEARN_MODULE);
    for (unsigned index = 0; index < DataStringType::WORDS_PER_COURSE; ++index) {
        learn(index);
    }
    // Pressed only after every character of the course has been taught.
    operate("continue_btn");
    waitUntil("the end of the review", [this] { return _app.canTap("skip_btn"); });
}

void ClassroomPlayer::playToGame() {
    playToReview();
    operate("skip_btn");
    waitForState(ModuleEvent::CURRENT_GAME_MODULE);
}

void ClassroomPlayer::operate(const std::string& path) {
    if (_byKeys) {
        // The key path waits here for the control to be shown; `tapWhenReady` does its own
        // waiting.
        waitUntil(path, [&] { return _app.shown(path); });
        activateByKeys(path);
    } else {
        tapWhenReady(path);
    }
}

} // namespace support
