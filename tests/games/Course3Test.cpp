/*
 * Plays the third course's game, in which cards are turned over and riddles then answered, and
 * checks the key mark, the order of the cards, the decorations and the riddles. The fixture skips
 * the films, and playUntil lets _player go on until a given item can be tapped. The tests step in
 * there by hand and then let _player continue.
 */
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/GamePlayer.h"

#include <fmt/core.h>

#include <set>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Course3Test : public support::AppTest {
protected:
    Course3Test() {
        startCourseAt(3, support::CoursePart::Game);
        tapWhenReady("skip_btn");
        activateByKeys("skip_btn");
    }
    void playUntil(const std::string& path) {
        // The item is looked for before each move, so nothing is played if it can be tapped
        // already.
        waitUntil(path, [&] { return app.canTap(path) || (_player->move(), false); });
    }
    std::vector<std::string> charactersSpoken() {
        auto sounds = app.takeSounds();
        std::erase_if(sounds,
                      [](const auto& name) { return !name.starts_with("$_mp3_course_word_"); });
        return sounds;
    }

    // It is made before the constructor's body starts the course, so it has to find the game's
    // items later, when it moves.
    std::unique_ptr<support::GamePlayer> _player = support::GamePlayer::forCourse(3, app);
};

// The least opacity of what it shows at all.
double faintest(const engine::Node& node, double above = 1) {
    // Opacities multiply on the way down: a child at 0.5 in a card at 0.5 counts as 0.25.
    const double alpha = above * node.alpha();
    const engine::Container* container = node.asContainer();
    if (!container || alpha == 0) {
        return alpha;
    }
    // A container that shows nothing gives 1, whatever its own opacity, since there is nothing in
    // it to look faint.
    double least = 1;
    for (const engine::NodePtr& child : container->children()) {
        // Hidden and fully transparent children give 0 and are left out, or they would always be
        // the faintest.
        if (const double shown = child->visible() ? faintest(*child, alpha) : 0; shown > 0) {
            least = std::min(least, shown);
        }
    }
    return least;
}

// A glow around a card that grows in would show through it while it is faint.
TEST_F(Course3Test, TheFocusMarkIsNeverSeenThroughACardThatGrowsIn) {
    for (int tick = 0; tick < 12; ++tick) {
        engine::Node& card = app.node("card_1_mc");
        if (!card.filters().empty()) {
            EXPECT_EQ(faintest(card), 1) << "tick " << tick;
        }
        app.tick();
    }
    // The card has the focus by the end, so the loop did not pass merely because the keys were
    // elsewhere.
    EXPECT_EQ(services::keys().focusedItem(), &app.node("card_1_mc"));
}

TEST_F(Course3Test, CardsFillTheSlotsInTheOrderOfTurningAndAreReadOutInThatOrder) {
    // The first card's frame gives the name of its sound, which is noted before the card is
    // turned.
    const std::string first = fmt::format("$_mp3_course_word_3_{}", app.clip("card_1_mc").frame());
    waitUntil("the cards", [&] { return app.canTap("card_1_mc"); });
    EXPECT_EQ(services::keys().focusedItem(), &app.node("card_1_mc"));
    app.tap("card_1_mc");
    waitUntil("the next turn", [&] { return app.canTap("help_btn"); });
    EXPECT_EQ(services::keys().focusedItem(), &app.node("card_2_mc"));
    // The second card is not turned yet, so its slot stays silent. Turning the first card and
    // tapping its slot give the two sounds.
    app.tap("end_2_mc");
    app.tap("end_1_mc");
    EXPECT_THAT(charactersSpoken(), ElementsAre(first, first));

    playUntil("refresh_btn");
    const auto spoken = charactersSpoken();
    // Seven cards are still to be turned, and then all eight are read out: 7 + 8 = 15. The first
    // card is thus at index 7, and indexes 8 to 14 repeat 0 to 6.
    ASSERT_EQ(spoken.size(), 15U);
    EXPECT_EQ(spoken[7], first);
    EXPECT_TRUE(std::equal(spoken.begin(), spoken.begin() + 7, spoken.begin() + 8));
    EXPECT_EQ(std::set(spoken.begin(), spoken.end()).size(), 8U);
}

TEST_F(Course3Test, OneDecorationMovesAtATime) {
    tapWhenReady("aim_1_mc");
    app.tick(5);
    app.tap("aim_8_mc");
    app.tick(5);
    EXPECT_EQ(app.clip("aim_1_mc").frame(), 1);
    EXPECT_GT(app.clip("aim_8_mc").frame(), 2);
    // It has to come to rest by itself, without another tap.
    EXPECT_TRUE(app.tickUntil([&] { return app.clip("aim_8_mc").frame() == 1; }, 60));
}

TEST_F(Course3Test, EachRiddleCanBeHeardAgainAndHidesItsAnswerUntilItIsChosen) {
    for (const int answer : {5, 1, 2, 6, 3, 7, 8}) {
        playUntil("refresh_btn");
        // The replay has to come back to the frame where the riddle waited, not go on to the next
        // one.
        const int waiting = app.clip("game_2_mc").frame();
        app.takeSounds();
        app.tap("refresh_btn");
        EXPECT_FALSE(app.canTap("option_1_mc"));
        playUntil("refresh_btn");
        EXPECT_THAT(app.takeSounds(), Contains(testing::EndsWith("呢？")));
        EXPECT_EQ(app.clip("game_2_mc").frame(), waiting);
        // The answer is already set while the clip is still hidden, so its frame can be read
        // before anything is chosen.
        EXPECT_EQ(app.clip("quiz_mc").frame(), answer);

        // A second player makes one wrong choice and is dropped. _player makes no mistakes and
        // gives the right answer below.
        support::GamePlayer::forCourse(3, app, {.withMistakes = true})->move();
        waitUntil("another try", [&] { return app.canTap("option_1_mc"); });
        EXPECT_THAT(app.takeSounds(), Contains("$_game_fail_mp3_1"));
        EXPECT_FALSE(app.shown("quiz_mc"));
        EXPECT_THAT(app.node("option_2_mc").filters(), IsEmpty());
        _player->move();
        EXPECT_TRUE(app.shown("quiz_mc"));
    }
}

} // namespace
