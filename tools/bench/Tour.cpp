/*
 * Plays one round by handing the same driver to a player for each part of the app in turn. The
 * order matters, since each player goes on from the screen on which the one before it left the
 * app.
 */
#include "bench/Tour.h"

#include "support/BookPlayer.h"
#include "support/ClassroomPlayer.h"
#include "support/GamePlayer.h"
#include "support/RewardPlayer.h"
#include "support/WordTestPlayer.h"

namespace bench {

void playRound(drive::Driver& driver) {
    support::ShellPlayer shell(driver);
    constexpr unsigned courses = 3;
    for (unsigned course = 1; course <= courses; ++course) {
        shell.startCourse(course);
        support::BookPlayer(driver).readToEnd();
        support::ClassroomPlayer(driver).playToGame();
        // The game differs with the course, so its player is made from the course number.
        const auto game = support::GamePlayer::forCourse(course, driver);
        game->playToSummary();
        game->finishCourse();
    }

    shell.openWordLibrary();
    shell.tapWhenReady("word_1_mc");
    driver.tick(100);
    shell.tapWhenReady("terms_pic");
    driver.tick(100);
    shell.tapWhenReady("bg_mc"); // the card's ground, which closes it
    shell.tapWhenReady("close_btn");
    shell.waitForCourseMenu();

    shell.openWordTest();
    support::WordTestPlayer(driver).playAndLeave();

    support::RewardPlayer(driver).visit(1);
    driver.takeSounds(); // which would otherwise gather for ever
}

} // namespace bench
