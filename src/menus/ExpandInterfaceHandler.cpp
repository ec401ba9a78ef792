/*
 * Loads a course's closing animation and plays it over the whole screen, then opens the course
 * menu and hands it the function that unloads the animation.
 */
#include "menus/ExpandInterfaceHandler.h"

#include "services/Services.h"
#include "services/progress/CourseSchedule.h"

namespace menus {

using namespace services;

void ExpandInterfaceHandler::loadExpandInterface() {
    const unsigned course = mainClass().get_uint_currentCourse();
    accessor().get_fun_loadingShow();
    const auto play = [this, course](const engine::ClipPtr& root, const engine::Callback& unload) {
        // completeCourse takes a zero-based index, so course 1 is passed as 0.
        completeCourse(course - 1);
        accessor().takeOverScreen(plainSideFrame);
        _animation.start(*root,
                         [unload] { mainClass().MainSelectTypeFun(MenuType::courseMenu, unload); });
    };
    _loadSwf.SwfLoadHandler(coursePath(course, "ExpandInterface"), play);
}

} // namespace menus
