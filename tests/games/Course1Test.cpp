/*
 * Plays the first course's game by taps and keys, as a child would, and checks the picks, the key
 * marks, the sounds and the score. The fixture brings the app to the first film. From there
 * skipFilms leads to the first part and playToQuiz on to the quiz. Taking the sounds also empties
 * the list, so a call of spoken() or wordAsked() sets the point from which the next one listens.
 */
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/Course1Player.h"

#include <set>

namespace {

using engine::Key;
using support::Course1Player;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class Course1Test : public support::AppTest {
protected:
    Course1Test() {
        startCourseAt(1, support::CoursePart::Game);
        waitUntil("the game", [&] { return app.canTap("jump_btn"); });
    }

    // The sounds up to the second skip are dropped, so spoken() starts with what the game says
    // after it. A failed ASSERT here ends this helper, not the test that called it.
    void skipFilms() {
        app.tap("jump_btn");
        app.tick();
        app.takeSounds();
        app.key(Key::Enter);
        app.tick();
        ASSERT_TRUE(app.shown("gameMc"));
    }
    void playToQuiz() {
        Course1Player player(app, {});
        skipFilms();
        // The comma makes a move on each poll before looking for the button, so the first part is
        // played on until the next film can be skipped.
        waitUntil("the next film", [&] { return player.move(), app.canTap("jump_btn"); });
        skipFilms();
    }
    void waitForTouches() {
        waitUntil("touches", [&] { return app.canTap("tip_mc"); });
    }
    // What the game has said since it was last asked.
    std::vector<std::string> spoken() {
        auto sounds = app.takeSounds();
        // What is filtered out here is lost to later calls too, since the sounds have already been
        // taken.
        std::erase_if(sounds, [](const std::string& name) {
            return !name.starts_with("$Game1_game") && !name.ends_with(".wav");
        });
        return sounds;
    }
    // Reads the last digit of the last sound kept: "$Game1_game1_word3" gives '3' - '0' = 3.
    // Something must have been said since the last spoken(), or back() has no element to read.
    int wordAsked() { return spoken().back().back() - '0'; }
    static std::string word(int number) { return "$Game1_game1_word" + std::to_string(number); }
    // Two marked items would give a joined name that equals neither, so comparing with one name
    // also checks that nothing else is marked.
    std::string lit() {
        std::string names;
        for (const engine::NodePtr& item : app.clip("gameMc").children()) {
            names += item->filters().empty() ? "" : item->name();
        }
        return names;
    }
    // Words count from 1 and badges from 0, so word 3 is looked up at 2.
    static bool hasBadge(int word) {
        const auto& badges = services::progress().get_wordStockArray().at(0);
        return badges.at(static_cast<std::size_t>(word) - 1).game;
    }
};

TEST_F(Course1Test, ASkipHoldsOverAPause) {
    app.tap("jump_btn");
    // No tick comes between the tap and the pause, so the skip has to outlast the idle ticks and
    // still work on the first one after the resume.
    app.deactivate();
    app.tick(3);
    app.activate();
    app.tick();
    EXPECT_TRUE(app.shown("helpMc"));
}

TEST_F(Course1Test, OnlyARightPickEarnsItsBadgeAndPassesTheTurn) {
    skipFilms();
    const int target = wordAsked();
    const engine::Point home = app.node("boy_mc1").position();
    const auto pick = [&](const std::string& card, const std::string& boy) {
        waitForTouches();
        app.tap(card);
        return app.node(boy).position() - app.node(card).position();
    };

    const std::string wrong = Course1Player::findCard(app, target, false);
    const int other = app.clip(wrong + "/word_mc").frame();
    EXPECT_EQ(pick(wrong, "boy_mc1"), (engine::Point{-240, -160}));
    waitForTouches();
    // wordAsked() has already taken the question, so just the picked word and one reply are left.
    EXPECT_THAT(spoken(), ElementsAre(word(other), MatchesRegex("w[1-5].wav")));
    EXPECT_FALSE(hasBadge(target) || hasBadge(other));
    EXPECT_EQ(app.node("boy_mc1").position(), home);

    const std::string right = Course1Player::findCard(app, target);
    EXPECT_EQ(pick(right, "boy_mc1"), (engine::Point{-240, -160}));
    EXPECT_TRUE(hasBadge(target));
    waitForTouches();
    EXPECT_FALSE(app.shown(right));
    EXPECT_EQ(app.clip("score_mc").frame(), 2);
    // By now the next question is the last thing said, so wordAsked() gives the new word. That
    // boy_mc2 goes to the card shows that the turn has passed.
    EXPECT_EQ(pick(Course1Player::findCard(app, wordAsked()), "boy_mc2"),
              (engine::Point{50, -120}));
}

TEST_F(Course1Test, ArrowsGoRoundAHiddenCard) {
    skipFilms();
    app.node("click_mc3").hide();
    // Each step starts where the one before it ended. The second Right in a row from click_mc1
    // stays on click_mc2, because click_mc3 is hidden.
    const std::pair<Key, const char*> steps[] = {
        {Key::Down, "click_mc4"},  {Key::Left, "replaySound_mc"}, {Key::Right, "click_mc1"},
        {Key::Right, "click_mc2"}, {Key::Right, "click_mc2"},     {Key::Up, "tip_mc"},
        {Key::Down, "click_mc1"},
    };
    for (const auto& [key, item] : steps) {
        app.key(key);
        EXPECT_EQ(lit(), item);
    }
    app.key(Key::Enter);
    app.key(Key::Right);
    EXPECT_EQ(lit(), "");
    waitForTouches();
    // A right pick hides its card, so the mark can return to click_mc1 only if that was a wrong
    // one.
    EXPECT_THAT(lit(), MatchesRegex("click_mc[12]"));
}

TEST_F(Course1Test, TheQuizArrowsLeadToTheirCardsEvenWhenTheyAreHidden) {
    playToQuiz();
    app.node("click_mc2").hide();
    const std::pair<Key, const char*> steps[] = {
        {Key::Right, "click_mc2"},     {Key::Right, "click_mc3"}, {Key::Right, "click_mc3"},
        {Key::Left, "click_mc2"},      {Key::Left, "click_mc1"},  {Key::Left, "click_mc1"},
        {Key::Down, "replaySound_mc"},
    };
    for (const auto& [key, item] : steps) {
        app.key(key);
        EXPECT_EQ(lit(), item);
    }
}

TEST_F(Course1Test, EnterCutsAQuestionButNeverAnAnswer) {
    skipFilms();
    const int target = wordAsked();
    app.key(Key::Up);
    app.key(Key::Enter);
    waitForTouches();
    EXPECT_THAT(spoken(), ElementsAre("$Game1_game1_tip"));

    app.tap(Course1Player::findCard(app, target));
    // Arrows and Enter are pressed on each poll while the answer plays. Had one of them got
    // through, a tip, a replay or a second pick would show up among the sounds below.
    waitUntil("the cheer", [&] {
        for (const Key arrow : {Key::Down, Key::Left, Key::Up, Key::Up, Key::Up}) {
            app.key(arrow);
            app.key(Key::Enter);
        }
        return app.clip("boy_mc1").frame() > 40;
    });
    EXPECT_THAT(spoken(), ElementsAre(word(target), MatchesRegex("r[1-5].wav")));
    waitForTouches();
    EXPECT_EQ(app.clip("score_mc").frame(), 2);
}

TEST_F(Course1Test, KeysBelongToTheConfirmationWhileItIsOpen) {
    skipFilms();
    waitForTouches();
    spoken();
    app.key(Key::Back);
    // A pause and a resume under the open confirmation must not give the keys back to the game.
    app.deactivate();
    app.activate();
    app.key(Key::Right);
    activateByKeys("confirmation/no_btn");
    app.tick(5);
    EXPECT_EQ(lit(), "click_mc1");
    EXPECT_THAT(spoken(), IsEmpty());
}

TEST_F(Course1Test, TheLandscapeAlwaysFillsTheStageAndBringsTheBoyBack) {
    playToQuiz();
    const engine::Point start = app.node("boy_mc").position();
    // The lead must start at or left of 0 and reach 1024. If it ends sooner, the follower has to
    // be shown and begin exactly at that end, so that no gap opens.
    const auto fillsStage = [&](const std::string& lead, const std::string& follower) {
        const double end = app.node(lead).stageBounds().right();
        return app.node(lead).x() <= 0 &&
               (end >= 1024 || (app.shown(follower) && app.node(follower).x() == end));
    };
    int scrolled = 0;
    std::set<int> answers{app.clip("pic_mc").frame()};
    for (int question = 1; question < 8; ++question) {
        waitForTouches();
        const std::string card = Course1Player::findCard(app, app.clip("pic_mc").frame());
        app.tap(card);
        // A card moves the landscape by 256 for each step of its number, and addMc3 goes twice as
        // fast. After three picks of card 3 the sum is 2304, so addMc1 stands at -256 and addMc3
        // at -(4608 % 2048) = -512.
        scrolled += 256 * (card.back() - '0');
        waitUntil("the next question", [&] {
            EXPECT_TRUE(fillsStage("addMc1", "addMc2") && fillsStage("addMc3", "addMc4"));
            // Each poll also pauses for one tick, to see that the boy stays put at every point of
            // his way.
            app.deactivate();
            const engine::Point held = app.node("boy_mc").position();
            app.tick();
            EXPECT_EQ(app.node("boy_mc").position(), held);
            app.activate();
            return app.canTap("tip_mc");
        });
        answers.insert(app.clip("pic_mc").frame());
        EXPECT_EQ(app.node("boy_mc").position(), start);
        EXPECT_EQ(app.node("addMc1").x(), -(scrolled % 2048));
        EXPECT_EQ(app.node("addMc3").x(), -(2 * scrolled % 2048));
    }
    EXPECT_EQ(answers.size(), 8U);
}

TEST_F(Course1Test, TheResultIsRoundedToTheNearestPercent) {
    skipFilms();
    const int target = wordAsked();
    for (int mistakes = 0; mistakes < 8; ++mistakes) {
        waitForTouches();
        app.tap(Course1Player::findCard(app, target, false));
    }
    Course1Player(app, {}).playToSummary();
    // Eight mistakes beside sixteen right answers make 16 / 24 = 66.67 percent. Cutting off the
    // fraction would show 66.
    EXPECT_EQ(std::stoi(dynamic_cast<engine::TextField&>(app.node("game_schedule_txt")).text()),
              67);
}

} // namespace
