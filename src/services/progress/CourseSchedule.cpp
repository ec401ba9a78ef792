/*
 * Moves the course progress on in two steps: completing a course records when the next may open,
 * and a later check opens it. Both work through the progress store.
 */
#include "services/progress/CourseSchedule.h"

#include "engine/host/Host.h"
#include "services/progress/DataHandler.h"

namespace services {

namespace {

constexpr double hourMilliseconds = 3600 * 1000;

double now() {
    return static_cast<double>(engine::host().now());
}

} // namespace

void completeCourse(unsigned course) {
    DataHandler& store = progress();
    const DataHandler::Together together = store.together();
    store.openLockHandler(course);
    store.new_newReward(true);
    const unsigned next = course + 1;
    if (next < DataStringType::COURSE_COUNT && !store.get_openCourseArr()[next].opened) {
        // Counts whole hours to midnight and keeps the minutes: at 15:20 it adds 9 hours, giving
        // 00:20.
        store.recordTimerHandler(now() + (24 - engine::host().localHour()) * hourMilliseconds);
        store.NewOpenArr(true, next);
    }
}

void openDueCourse() {
    DataHandler& store = progress();
    const PendingOpening opening = store.get_recordOpenArr();
    // The time noOpenTimer, -1, lies before any present time, so a pending course without a set
    // time is due at once.
    const bool due =
        now() > store.get_targetOpenTimer() || store.get_courseLockState() == openAtOnceState;
    if (opening.pending && due) {
        store.openCourseLockHandler(opening.course);
        store.NewOpenArr(false, 0);
        store.recordTimerHandler(noOpenTimer);
    }
}

} // namespace services
