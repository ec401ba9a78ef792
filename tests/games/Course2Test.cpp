/*
 * Plays the second course's game, first the level of words and bees and then the level of options
 * and nests, and checks its answers, sounds, pauses and questions. The _child player knows the
 * word asked and which pieces fit it, and waitForTurn polls it until an answer is possible. What a
 * piece or a word was has to be read before the answer, because the next turn brings another
 * question.
 */
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/Course2Player.h"

#include <fmt/core.h>

#include <set>

namespace {

using services::keys;
using services::progress;
using testing::Contains;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

class Course2Test : public support::AppTest {
protected:
    // The first skip is tapped and the second made by keys, so both ways are used on the road to
    // the first turn.
    void enterBeeLevel() {
        startCourseAt(2, support::CoursePart::Game);
        tapWhenReady("skip_btn");
        EXPECT_TRUE(app.shown("guideMovie_mc"));
        activateByKeys("skip_btn");
        waitForTurn();
    }
    void enterNestLevel() {
        enterBeeLevel();
        // Moves are made only while op0_mc is not there, so the nest level is reached with none of
        // its questions answered. The bee level takes long to play, hence the larger limit.
        waitUntil(
            "the nests", [&] { return app.find("op0_mc") || (_child.move(), false); }, 9000);
        waitForTurn();
    }
    void waitForTurn() {
        waitUntil("the child's turn", [&] { return _child.listen(); });
    }
    void tapPiece(const std::string& kind, bool fitting) { app.tap(_child.piece(kind, fitting)); }
    // The clip stands on frame 1 when nothing is solved, so frame 2 means one.
    int solved() { return app.clip("stepNum_mc").frame() - 1; }
    // Words count from 0 here, so the number is used as the index without a shift. It is always
    // the current word that is looked up, so a badge has to be checked before the next turn.
    bool hasBadge() const {
        return progress().get_wordStockArray()[1].at(static_cast<std::size_t>(_child.word())).game;
    }
    int shownBy(const std::string& piece) { return app.clip(piece + "/word_mc").frame(); }

    support::Course2Player _child{app, {}};
};

TEST_F(Course2Test, WrongWordsGoWithTheirBeesAndOnlyTheRightOneEarnsTheBadge) {
    enterBeeLevel();
    // Counts the wrong words left. Each mistake takes one item off the key list, so its size goes
    // 5, 4, 3 and is back at 6 with the next question. The loop ends at 0, before the unsigned
    // count could wrap.
    for (std::size_t left = 3; left >= 1; --left) {
        const std::string word = _child.piece("word", false);
        app.takeSounds();
        // Word and bee share their number: "word2" without its first four letters gives "bee2".
        const std::string bee = "bee" + word.substr(4);
        app.tap(word);
        EXPECT_FALSE(app.canTap(_child.piece("word", true)));
        // Its bee is not carried home.
        std::set<std::string> acts;
        // The bee's label is gathered on each poll, since by the time the turn is back the bee is
        // hidden and its flight is over.
        waitUntil("the child's turn", [&] {
            acts.insert(app.clip(bee).currentLabel());
            return _child.listen();
        });
        EXPECT_THAT(acts, Contains("beMissed"));
        EXPECT_THAT(acts, Not(Contains("beShooted")));
        EXPECT_THAT(app.takeSounds(), Contains(MatchesRegex("w[0-9]+\\.wav")));
        EXPECT_FALSE(app.shown(word) || app.shown(bee));
        EXPECT_EQ(keys().frontList()->list.size(), left + 2);
        EXPECT_FALSE(hasBadge());
    }
    tapPiece("word", true);
    EXPECT_TRUE(hasBadge());
    waitForTurn();
    EXPECT_EQ(solved(), 1);
    EXPECT_EQ(keys().frontList()->list.size(), 6U);

    _child.playToSummary();
    // Three mistakes beside sixteen right answers make 16 / 19 = 84.2 percent.
    EXPECT_EQ(dynamic_cast<engine::TextField&>(app.node("game_schedule_txt")).text(), "84");
}

TEST_F(Course2Test, RepliesAreFifteenDifferentPraisesAndFifteenEncouragements) {
    std::set<std::string> recordings;
    for (const char kind : {'r', 'w'}) {
        for (int number = 1; number <= 15; ++number) {
            // The set holds files, not names, so two names that lead to the same recording would
            // leave fewer than 30.
            recordings.insert(engine::findSound(fmt::format("{}{}.wav", kind, number)).file);
        }
    }
    EXPECT_EQ(recordings.size(), 30U);
}

TEST_F(Course2Test, ItsButtonsClick) {
    const auto clicks = [&](const std::string& button) {
        // Earlier sounds are dropped first, so a click in the result can only come from this tap.
        app.takeSounds();
        app.tap(button);
        return app.takeSounds();
    };
    startCourseAt(2, support::CoursePart::Game);
    waitUntil("the skip button", [&] { return app.canTap("skip_btn"); });
    EXPECT_THAT(clicks("skip_btn"), Contains("$_click_1_sound"));
    tapWhenReady("skip_btn");
    waitForTurn();
    for (const std::string button : {"tips_btn", "resound_mc"}) {
        EXPECT_THAT(clicks(button), Contains("$_click_1_sound")) << button;
    }
    // A word cannot be tapped while the question is repeated, so the replay from the loop has to
    // end first.
    waitForTurn();
    EXPECT_THAT(clicks(_child.piece("word", true)), Contains("$_click_1_sound"));
}

TEST_F(Course2Test, AReplayCutsTheTipsWhichCanBeHeardAtAnyTime) {
    enterBeeLevel();
    app.tap("tips_btn");
    app.tap("resound_mc");
    EXPECT_THAT(app.playingSounds(), Not(Contains("$_tips1_mp3_game2")));
    EXPECT_THAT(app.playingSounds(),
                Contains(services::askedWordSound(1, static_cast<unsigned>(_child.word()))));
    // The replay locks itself and the words but not the tips, which the next tap starts in the
    // middle of it.
    EXPECT_FALSE(app.canTap("resound_mc") || app.canTap("word0_mc"));
    app.tap("tips_btn");
    EXPECT_THAT(app.playingSounds(), Contains("$_tips1_mp3_game2"));
    waitForTurn();
}

TEST_F(Course2Test, APauseHoldsAnAnswerWhereItIs) {
    enterBeeLevel();
    tapPiece("word", true);
    // The pause has to fall inside the bubble's animation, or a frame that stays the same would
    // prove nothing.
    waitUntil("the bubble", [&] { return app.clip("QV_mc").frame() > 5; });
    app.key(engine::Key::Back);
    const int frame = app.clip("QV_mc").frame();
    app.tick(300);
    EXPECT_EQ(app.clip("QV_mc").frame(), frame);
    EXPECT_THAT(app.playingSounds(), Not(Contains("$_bg_mp3_game2")));
    activateByKeys("confirmation/no_btn");
    waitForTurn();
    EXPECT_EQ(solved(), 1);
    EXPECT_THAT(app.playingSounds(), Contains("$_bg_mp3_game2"));
}

TEST_F(Course2Test, APhraseNeedsBothTheRightOptionAndTheRightNest) {
    enterNestLevel();
    app.takeSounds();
    // Without a chosen option even the right nest gives no sound.
    tapPiece("nest", true);
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    // The first round pairs the right option with a wrong nest, the second a wrong option with the
    // right nest. In both the other option is tapped first, so the choice has to move, and the
    // second tap on the same option must not undo it.
    for (const bool rightOption : {true, false}) {
        const std::string option = _child.piece("op", rightOption);
        tapPiece("op", !rightOption);
        app.tap(option);
        app.tap(option);
        EXPECT_EQ(app.clip(option).frame(), 2);
        EXPECT_EQ(app.clip(_child.piece("op", !rightOption)).frame(), 1);
        tapPiece("nest", !rightOption);
        waitForTurn();
        EXPECT_EQ(solved(), 0);
        EXPECT_EQ(app.clip(option).frame(), 1);
    }
    // Nest and word are noted before the move, as _child will stand for the next question after
    // it.
    const std::string nest = _child.piece("nest", true);
    const int word = _child.word();
    _child.move();
    waitForTurn();
    EXPECT_EQ(solved(), 1);
    EXPECT_EQ(app.clip(nest + "/result_mc").frame(), word + 1);
    EXPECT_FALSE(app.canTap(nest));
}

// Each restart has a new seed.
TEST_F(Course2Test, TheKeyIsTheHalfThatItsNestLacksAndEastNeverMeetsWest) {
    for (int round = 0; round < 6; ++round) {
        app.restart();
        enterNestLevel();
        std::map<int, int> groupOf;
        for (int question = 0; question < 8; ++question) {
            waitForTurn();
            const int word = _child.word();
            // Questions 0 to 3 form group 0 and questions 4 to 7 group 1.
            groupOf[word] = question / 4;
            EXPECT_EQ(app.shown("QZ_mc"), question >= 4);
            EXPECT_EQ(app.shown("QV_mc"), question < 4);
            // A solved nest cannot be tapped again and leaves the key list: 10 items at the first
            // question of a group, 7 at its fourth.
            EXPECT_EQ(std::ssize(keys().frontList()->list), 10 - question % 4);
            std::map<std::string, int> nests;
            for (int number = 0; number < 18; ++number) {
                // The map starts a label at zero, so a label that no nest has can be compared
                // below as well.
                ++nests[app.clip(fmt::format("nest{}_mc", number)).currentLabel()];
            }
            EXPECT_EQ(nests["result"], question % 4);
            EXPECT_EQ(nests["empty0"] + nests["empty1"], 4 - question % 4);

            const bool holdsTaught = app.clip(_child.piece("nest", true)).frameLabel() == "empty0";
            // Frames 1 to 8 show one half of the phrases and 9 to 16 the other. For word 3 the
            // fitting option is on frame 12 if its nest is at "empty0", and on frame 4 otherwise.
            EXPECT_EQ(shownBy(_child.piece("op", true)), word + (holdsTaught ? 9 : 1));
            std::set<int> offered;
            for (int slot = 0; slot < 4; ++slot) {
                // Folds both halves onto the word: frames 4 and 12 both give 3. Four different
                // results mean that no two options belong to the same word.
                offered.insert((shownBy(fmt::format("op{}_mc", slot)) - 1) % 8);
            }
            EXPECT_EQ(offered.size(), 4U);
            // 3 - word turns 1 into 2 and 2 into 1, so neither of the pair is offered while the
            // other is asked.
            EXPECT_FALSE((word == 1 || word == 2) && offered.contains(3 - word));
            _child.move();
        }
        // With fewer than eight words the lookups below could add a missing one as group 0 and
        // compare that.
        ASSERT_EQ(groupOf.size(), 8U);
        EXPECT_NE(groupOf[1], groupOf[2]);
    }
}

} // namespace
