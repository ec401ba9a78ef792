/*
 * Picks the player for a course and drives it from the game to the course menu. The derived class
 * decides each move, while the waiting and the choice between touch and keys are shared here.
 * Finishing the course comes after the summary has been reached.
 */
#include "support/GamePlayer.h"

#include "support/Course1Player.h"
#include "support/Course2Player.h"
#include "support/Course3Player.h"

namespace support {

std::unique_ptr<GamePlayer> GamePlayer::forCourse(unsigned course, drive::Driver& driver,
                                                  PlayStyle style) {
    switch (course) {
    case 1:
        return std::make_unique<Course1Player>(driver, style);
    case 2:
        return std::make_unique<Course2Player>(driver, style);
    case 3:
        return std::make_unique<Course3Player>(driver, style);
    default:
        throw std::invalid_argument("nobody plays the game of course " + std::to_string(course));
    }
}

void GamePlayer::playToSummary(const engine::Callback& eachTick) {
    constexpr int halfAnHour = 30 * 60 * engine::frameRate;
    // The condition does the playing itself: each check short of the summary runs the callback and
    // then makes a move. At the summary it does neither.
    const auto playOn = [&] {
        if (atSummary()) {
            return true;
        }
        if (eachTick) {
            eachTick();
        }
        move();
        return false;
    };
    waitUntil("the summary", playOn, halfAnHour);
}

void GamePlayer::finishCourse() {
    waitUntil("the summary's button", [this] { return _app.canTap("ok_btn"); });
    operate("ok_btn");
    waitForCourseMenu();
}

void GamePlayer::operate(const std::string& path) {
    if (_style.byKeys) {
        activateByKeys(path);
    } else {
        _app.tap(path);
    }
}

} // namespace support
