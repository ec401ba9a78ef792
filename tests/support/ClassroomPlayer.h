#pragma once

#include "support/ShellPlayer.h"

namespace support {

// Takes a course's classroom as a child would, by touch or by keys alone. Characters count from 0.
class ClassroomPlayer : private ShellPlayer {
public:
    explicit ClassroomPlayer(drive::Driver& driver, bool byKeys = false)
        : ShellPlayer(driver), _app(driver), _byKeys(byKeys) {}

    // Chooses a character; and waits until it has been taught and its buttons answer.
    void choose(unsigned index);
    void learn(unsigned index);
    // From the introduction through all eight characters: to the review's end, or into the game.
    void playToReview();
    void playToGame();

private:
    void operate(const std::string& path);

    drive::Driver& _app;
    bool _byKeys;
};

} // namespace support
