#pragma once

#include "drive/Driver.h"

namespace support {

enum class CoursePart { PictureBook, Classroom, Game };

// Works the shell as a child would: taps go through the hit test. Every step ticks until it can be
// taken, and throws if it never can. Courses count from 1.
class ShellPlayer {
public:
    explicit ShellPlayer(drive::Driver& driver) : _driver(&driver) {}

    void waitUntil(const std::string& what, const std::function<bool()>& done, int limit = 3000);
    void waitForState(const std::string& state);
    // Waits for the state, and then until the scene's file is in.
    void waitForScene(const std::string& state);
    void tapWhenReady(const std::string& path);

    // Presses arrow keys until the item has the focus; and then enter.
    void focusByKeys(const std::string& path);
    void activateByKeys(const std::string& path);
    bool hasFocus(const std::string& path);

    void waitForMainMenu();
    void waitForCourseMenu();
    // From the logo, the main menu or the course menu itself.
    void goToCourseMenu();

    // These go to the course menu first, and end as the new scene begins: its file is not yet in.
    void startCourse(unsigned course);
    void startCourseAt(unsigned course, CoursePart part);
    void openWordLibrary();
    void openWordTest();
    void openRewardRoom();

    // From within a course. The first needs the menu button, which the game part hides.
    void openCoursePart(CoursePart part);
    void leaveCourse();

    // These write to the progress store what playing would have written.
    static void markPartEntered(unsigned course, CoursePart part);
    // Opens and completes the first `count` courses, with all their parts entered.
    static void markCoursesCompleted(unsigned count);

private:
    void openModule(const std::string& button, const std::string& state);

    drive::Driver* _driver;
};

} // namespace support
