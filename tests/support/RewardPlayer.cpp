/*
 * Walks through the reward room by tapping a control and then waiting for a visible sign that the
 * room has followed. Panels may open unasked, so most trips dismiss them first. The shelves are
 * reached from the room, and stories and toys from their shelves. The mascot and the opened files
 * are both looked up in the addMc container.
 */
#include "support/RewardPlayer.h"

namespace support {

void RewardPlayer::enter() {
    _shell.openRewardRoom();
    waitForRoom();
}

// Both halves matter: boy_mc has to exist, and it has to be hidden.
void RewardPlayer::waitForRoom() {
    _shell.waitUntil("the mascot",
                     [&] { return _driver->find("boy_mc") && !_driver->shown("boy_mc"); });
}

void RewardPlayer::dismissPanel() {
    for (const char* button : {"getNew_mc/sure_btn", "tips_mc/close_btn"}) {
        if (_driver->shown(button)) {
            _driver->tap(button);
        }
    }
}

void RewardPlayer::leave() {
    dismissPanel();
    _shell.tapWhenReady("back_btn");
    _shell.waitForCourseMenu();
}

std::string RewardPlayer::mascotLabel() {
    // at() throws if the container is empty, and the cast throws if its first child is no clip.
    return dynamic_cast<engine::Clip&>(*_driver->clip("addMc").children().at(0)).frameLabel();
}

void RewardPlayer::waitForIdle() {
    // Either label counts as rest, so one wait serves both forms.
    _shell.waitUntil("the mascot to rest",
                     [&] { return mascotLabel() == "小栎" || mascotLabel() == "超人"; });
}

void RewardPlayer::showActions(bool super) {
    dismissPanel();
    const std::string form = super ? "super" : "normal";
    _shell.tapWhenReady(form + "_mc");
    _shell.waitUntil("the panel", [&] { return _driver->canTap(form + "Action_mc/action_mc1"); });
}

void RewardPlayer::openShelf(const std::string& button) {
    dismissPanel();
    _shell.tapWhenReady(button);
    _shell.waitUntil("the shelf", [&] { return _driver->find(button + "1") != nullptr; });
}

void RewardPlayer::leaveShelf() {
    dismissPanel();
    _shell.tapWhenReady("back_btn");
    waitForRoom();
}

engine::ClipPtr RewardPlayer::open(const std::string& tile, int number) {
    const engine::Container& overlay = _driver->clip("addMc");
    // Counted before the tap, so that a file which arrives at once is still noticed.
    const std::size_t before = overlay.children().size();
    _shell.tapWhenReady(tile + std::to_string(number));
    _shell.waitUntil("the tile's file", [&] { return overlay.children().size() > before; });
    // The new file is taken from the front of the children. The result is null if that child is no
    // clip.
    return std::dynamic_pointer_cast<engine::Clip>(overlay.children().front());
}

void RewardPlayer::waitForStoryEnd() {
    _shell.waitUntil("the end of the story", [&] { return !_driver->shown("addMc"); });
}

void RewardPlayer::visit(int course) {
    enter();
    for (const bool super : {false, true}) {
        showActions(super);
        _driver->tap(super ? "superAction_mc/action_mc1" : "normalAction_mc/action_mc1");
        waitForIdle();
    }
    openStoryShelf();
    openStory(course);
    waitForStoryEnd();
    leaveShelf();
    openToyShelf();
    // The toy's back button is found through its own root, because the shelf has a back_btn too.
    _driver->tap(openToy(course)->child("back_btn"));
    leaveShelf();
    leave();
}

} // namespace support
