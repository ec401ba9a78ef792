/*
 * Plays the review animation and then turns it into a board of sounds: until the animation ends
 * the items take no input, and afterwards a press or a key says the character. The skip button
 * leads on through the handler given by the owner.
 */
#include "lessons/classroom/Review.h"

#include <fmt/core.h>

namespace lessons {

Review::Review(engine::ClipPtr root, unsigned course, services::TemporarySounds& voice,
               ClassroomKeys& keys, engine::Callback onSkip)
    : _root(std::move(root)), _course(course), _voice(voice), _keys(keys),
      _onSkip(std::move(onSkip)) {
    skipButton().hide();
    for (unsigned index = 0; index < CourseWord::perCourse; ++index) {
        item(index).setInputEnabled(false);
    }
    _skipTap = skipButton().onClick(_onSkip);
    _animation.start(*_root, [this] { ComAnimationEvent(); });
}

void Review::setPaused(bool paused) {
    // Assigning replaces the connection still held, so a resume without a pause does not leave
    // two.
    _skipTap = paused ? engine::Connection{} : skipButton().onClick(_onSkip);
}

engine::Clip& Review::item(unsigned index) const {
    return _root->clip(fmt::format("select_{}_mc", index));
}

void Review::ComAnimationEvent() {
    ClassroomKeys::Items items;
    // The integer division makes the key group from the index: 0 gives "00", 1 to 4 give "04" and
    // 5 to 7 give "08".
    for (unsigned index = 0; index < CourseWord::perCourse; ++index) {
        const auto selectClick = [this, index] {
            _voice.makeGameSound(CourseWord{_course, index}.sound());
        };
        item(index).setTouchable(true);
        _presses += item(index).onPress(selectClick);
        // Rows of one, four and three.
        items.emplace_back(item(index), fmt::format("0{}", (index + 3) / 4 * 4), selectClick);
    }
    skipButton().show();
    items.emplace_back(skipButton(), "012", _onSkip);
    _keys.show("_classroomComMc", std::move(items));
}

} // namespace lessons
