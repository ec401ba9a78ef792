/*
 * Drives the shell by waiting for a condition and then tapping or pressing a key. Nearly all of it
 * rests on waitUntil(), which ticks the app and throws when the limit runs out. Trips to a module
 * pass through the course menu first. The marking methods skip the screen and write straight to
 * the progress store.
 */
#include "support/ShellPlayer.h"

#include "services/Services.h"

#include <fmt/format.h>

namespace support {

using namespace services;

namespace {

// Ties a course part to its menu button, the state it leads to and the flag that records it. A new
// part needs a row at the index of its enum value.
struct PartNames {
    const char* button;
    const char* state;
    const char* flag;
};

// In the order of CoursePart.
constexpr std::array<PartNames, 3> parts{{
    {"menuWindow_mc/picbook_mc", ModuleEvent::CURRENT_PICBOOKS_MODULE,
     DataStringType::WordStock_Badge_Book},
    {"menuWindow_mc/word_mc", ModuleEvent::CURRENT_LEARN_MODULE,
     DataStringType::WordStock_Badge_Read},
    {"menuWindow_mc/game_mc", ModuleEvent::CURRENT_GAME_MODULE,
     DataStringType::WordStock_Badge_Game},
}};

const PartNames& namesOf(CoursePart part) {
    return parts.at(static_cast<std::size_t>(part));
}

} // namespace

// The limit counts ticks. The error names both the thing awaited and the state the app was stuck
// in.
void ShellPlayer::waitUntil(const std::string& what, const std::function<bool()>& done, int limit) {
    if (!_driver->tickUntil(done, limit)) {
        throw std::runtime_error("waited in vain for " + what + " in the state " +
                                 _driver->state());
    }
}

void ShellPlayer::waitForState(const std::string& state) {
    waitUntil(state, [&] { return _driver->state() == state; });
}

void ShellPlayer::waitForScene(const std::string& state) {
    waitForState(state);
    // The state can change while the loading clip is still up, so this second wait is needed.
    waitUntil("the end of the load", [&] { return !_driver->find("loading_mc"); });
}

void ShellPlayer::tapWhenReady(const std::string& path) {
    waitUntil(path, [&] { return _driver->canTap(path); });
    _driver->tap(path);
}

bool ShellPlayer::hasFocus(const std::string& path) {
    const engine::Node* item = _driver->find(path);
    // Without the first test, a missing item would seem focused whenever nothing has the focus, as
    // both pointers would be null.
    return item && item == keys().focusedItem();
}

// Waits until the front list holds the item. A modal list will do even while the keyboard is not
// enabled.
void ShellPlayer::focusByKeys(const std::string& path) {
    waitUntil("the keys to reach " + path, [&] {
        const KeysListData* front = keys().frontList();
        const engine::Node* wanted = _driver->find(path);
        return front && (front->modal || keys().keyboardEnabled()) &&
               std::ranges::any_of(front->list,
                                   [&](const KeyData& item) { return item.btn.get() == wanted; });
    });
    // Allows as many presses as the list has items: with four, the focus may move four times
    // before this gives up. The wait above has made sure that there is a front list.
    for (std::size_t left = keys().frontList()->list.size(); !hasFocus(path); --left) {
        if (left == 0) {
            throw std::runtime_error("the focus never comes to " + path);
        }
        _driver->key(engine::Key::Right);
    }
}

void ShellPlayer::activateByKeys(const std::string& path) {
    focusByKeys(path);
    _driver->key(engine::Key::Enter);
}

void ShellPlayer::waitForMainMenu() {
    waitForScene(ModuleEvent::CURRENT_MAINUI_MODULE);
}

void ShellPlayer::waitForCourseMenu() {
    waitForScene(ModuleEvent::CURRENT_SECONDARYUI_MODULE);
}

void ShellPlayer::goToCourseMenu() {
    // Any other state is taken to lead to the start button, which is waited for.
    if (_driver->state() != ModuleEvent::CURRENT_SECONDARYUI_MODULE) {
        tapWhenReady("start_mc");
    }
    waitForCourseMenu();
}

void ShellPlayer::startCourse(unsigned course) {
    goToCourseMenu();
    // Courses count from 1 but their clips from 0, so course 1 is course_0_mcs.
    tapWhenReady(fmt::format("course_{}_mcs", course - 1));
    waitForState(ModuleEvent::CURRENT_PICBOOKS_MODULE);
}

void ShellPlayer::startCourseAt(unsigned course, CoursePart part) {
    startCourse(course);
    // A course begins in its picture book, so that part needs no trip through the menu.
    if (part != CoursePart::PictureBook) {
        openCoursePart(part);
    }
}

void ShellPlayer::openModule(const std::string& button, const std::string& state) {
    goToCourseMenu();
    tapWhenReady(button);
    waitForState(state);
}

void ShellPlayer::openWordLibrary() {
    openModule("word_btn", ModuleEvent::CURRENT_WORD_MODULE);
}

void ShellPlayer::openWordTest() {
    openModule("examination_btn", ModuleEvent::CURRENT_EXAMINATION_MODULE);
}

void ShellPlayer::openRewardRoom() {
    openModule("reward_btn", ModuleEvent::CURRENT_REWARD_MODULE);
}

void ShellPlayer::openCoursePart(CoursePart part) {
    tapWhenReady("menuFrame/menu_btn");
    tapWhenReady(namesOf(part).button);
    waitForState(namesOf(part).state);
}

void ShellPlayer::leaveCourse() {
    waitUntil("the menu window to go up", [&] { return !_driver->shown("menuWindow_mc"); });
    // Where the return button is not shown, the Back key is pressed instead. Either way the
    // confirmation is awaited next.
    if (_driver->shown("menuFrame/return_btn")) {
        tapWhenReady("menuFrame/return_btn");
    } else {
        _driver->key(engine::Key::Back);
    }
    tapWhenReady("confirmation/yes_btn");
    waitForCourseMenu();
}

void ShellPlayer::markPartEntered(unsigned course, CoursePart part) {
    progress().ModuleLockHandler(course - 1, namesOf(part).flag, true);
}

// Course indexes start at 0 here, so a count of 2 marks indexes 0 and 1, and a count of 0 marks
// nothing.
void ShellPlayer::markCoursesCompleted(unsigned count) {
    for (unsigned index = 0; index < count; ++index) {
        progress().openCourseLockHandler(index);
        progress().openLockHandler(index);
        for (const PartNames& part : parts) {
            progress().ModuleLockHandler(index, part.flag, true);
        }
    }
}

} // namespace support
