#pragma once

#include "support/ShellPlayer.h"

namespace support {

// Plays the word test by ear and by eye: it hears the question, and reads the fish.
class WordTestPlayer : private ShellPlayer {
public:
    struct Fish {
        engine::NodePtr node;
        std::string word; // "0_3": course and word, or phrase, from 0
    };

    explicit WordTestPlayer(drive::Driver& driver) : ShellPlayer(driver), _app(driver) {}

    // Waits until a question is being spoken, and answers with its word.
    std::string hearQuestion();
    // Those that still show their word.
    std::vector<Fish> swimming();
    // Waits for a fish that carries, or does not carry, the word, and presses it.
    engine::NodePtr catchFish(const std::string& word, bool right = true);
    // Hears one question and catches fish until it is passed.
    std::string passQuestion();
    // From wherever a game stands, until its result shows.
    void playToResult();
    // From the selection screen, with its choice as it stands, to the course menu.
    void playAndLeave();

private:
    drive::Driver& _app;
};

} // namespace support
