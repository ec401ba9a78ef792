/*
 * Works out which actions of one form are open, from those that are free and those that courses
 * have earned, and dresses the panel to match. The clip must still stand at its home, away from x
 * = 0, when the panel is built, since that place is kept for putAway.
 */
#include "reward/room/ActionPanel.h"

#include "services/filters/FiltersMain.h"

#include <algorithm>

namespace reward {

ActionPanel::ActionPanel(engine::Clip& clip, Form form, const Earned& earned)
    : _clip(clip.shared()), _setX(clip.x()), _open(repertoire(form).actions.size()) {
    // The courses' numbers begin after these, at 4 for Normal and 2 for Super, so the loop below
    // closes none of them.
    std::fill_n(_open.begin(), repertoire(form).openAtStart, true);
    for (int course = 1; course <= courseCount; ++course) {
        if (const Action action = actionOfCourse(course); action.form == form) {
            _open.at(static_cast<std::size_t>(action.number - 1)) = hasEarned(earned, course);
        }
    }
    for (int number = 1; number <= size(); ++number) {
        control(number).stop();
        badge(number).hide();
        if (!isOpen(number)) {
            services::FiltersMain::onColor(control(number), 0);
        }
    }
}

engine::Clip& ActionPanel::control(int number) const {
    return _clip->clip("action_mc" + std::to_string(number));
}

engine::Node& ActionPanel::badge(int number) const {
    return _clip->child("new_mc" + std::to_string(number));
}

} // namespace reward
