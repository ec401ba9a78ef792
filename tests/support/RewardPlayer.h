#pragma once

#include "support/ShellPlayer.h"

namespace support {

// Plays the reward room by touch. Stories, toys and actions count from 1.
class RewardPlayer {
public:
    explicit RewardPlayer(drive::Driver& driver) : _driver(&driver), _shell(driver) {}

    // From the course menu or before it, until the mascot is in. A panel that opens stays open.
    void enter();
    // Closes the new-reward panel or the tips, if either is open.
    void dismissPanel();
    // From the room to the course menu.
    void leave();

    // The label of what the mascot is doing.
    std::string mascotLabel();
    void waitForIdle();
    // Brings a panel in, and waits until the room answers again.
    void showActions(bool super);

    // These go from the room to a shelf, and back.
    void openStoryShelf() { openShelf("story_mc"); }
    void openToyShelf() { openShelf("toy_mc"); }
    void leaveShelf();

    // From their shelves. Each answers the root of the file that it opened.
    engine::ClipPtr openStory(int number) { return open("story_mc", number); }
    engine::ClipPtr openToy(int number) { return open("toy_mc", number); }
    void waitForStoryEnd();

    // A whole visit: the first action of each form, a story to its end, and a look at its toy.
    void visit(int course);

private:
    void openShelf(const std::string& button);
    engine::ClipPtr open(const std::string& tile, int number);
    void waitForRoom();

    drive::Driver* _driver;
    ShellPlayer _shell;
};

} // namespace support
