/*
 * Drives the word library through taps, typing and pauses, and reads the outcome from the frame
 * numbers of the clips on screen. The fixture seeds three kinds of badge, opens the library and
 * discards the sounds made so far, so a test starts from a known page and hears what it causes
 * itself. Words are numbered from 1 to 120 across fifteen courses of eight, and a word's number is
 * also the frame its clip shows. That lets a page be compared with a run of consecutive numbers.
 * The later tests open a word's card and check its stepping, sounds, stroke order and writing pad.
 */
#include "lessons/CourseWord.h"
#include "support/AppTest.h"
#include "support/GamePlayer.h"

#include <fmt/core.h>

#include <numeric>

namespace {

using namespace services;
using namespace testing;
using engine::Point;
using lessons::CourseWord;

class WordLibraryTest : public support::AppTest {
protected:
    void SetUp() override {
        // Badge keys count courses and words from zero, so this gives word 2 its "read" badge, and
        // the loop below gives word 3 all three. Badges must exist before the library opens, as
        // the first test reads them straight from the opening page.
        progress().renewBadgeType(badgeKey(0, 1, "read"));
        for (const char* type : {"book", "read", "game"}) {
            progress().renewBadgeType(badgeKey(0, 2, type));
        }
        openWordLibrary();
        app.takeSounds();
    }

    // Fills the pattern with 1 to count and collects the current frame of each clip that is shown.
    // Hidden clips are skipped, not recorded as zero, so the size of the result is the number
    // visible, and a gap in the middle would not show in it.
    std::vector<int> framesOf(const char* pattern, int count) {
        std::vector<int> frames;
        for (int number = 1; number <= count; ++number) {
            if (const std::string path = fmt::format(fmt::runtime(pattern), number);
                app.shown(path)) {
                frames.push_back(app.clip(path).frame());
            }
        }
        return frames;
    }
    std::vector<int> words() { return framesOf("word_{}_mc", 15); }
    std::vector<int> tiles() { return framesOf("course_{}_select", 5); }

    // Gives count consecutive numbers from first. Course n begins at 8 * (n - 1) + 1, so course 6
    // is run(41, 8), which is 41 to 48.
    static std::vector<int> run(int first, std::size_t count) {
        std::vector<int> frames(count);
        std::iota(frames.begin(), frames.end(), first);
        return frames;
    }

    // Typing adds to what the field already holds, so successive searches accumulate; passing an
    // empty string merely puts the focus back in the field.
    void search(const std::string& text) {
        app.tap("search_txt");
        app.type(text);
    }

    // The repeated call checks that a second notice of the same kind, with no opposite one
    // between, changes nothing: one resume must not be left owing, nor a sound resumed twice.
    void pauseTwice() {
        app.deactivate();
        app.deactivate();
    }
    void resumeTwice() {
        app.activate();
        app.activate();
    }

    // Looks the shape up at each call, because a step to another word may bring another card. The
    // reference belongs to the live node and should not be kept across a tap. The cast throws if
    // the node is not a shape.
    const std::vector<engine::Shape::Figure>& ink() {
        return dynamic_cast<engine::Shape&>(app.node("ink")).figures();
    }
};

TEST_F(WordLibraryTest, OpensOnTheFirstCourseWithTheMedalsEarned) {
    EXPECT_EQ(words(), run(1, 8));
    // A tile's frame combines two facts: 1 is neither open nor selected, 2 is open, 3 is selected
    // but not open, and 4 is both.
    EXPECT_THAT(tiles(), ElementsAre(4, 1, 1, 1, 1));
    EXPECT_THAT(framesOf("word_1_mc/medal_{}_mc", 3), ElementsAre(4, 4, 4));
    EXPECT_THAT(framesOf("word_2_mc/medal_{}_mc", 3), ElementsAre(4, 2, 4));
    // An earned medal shows the frame of its own position, and frame 4 stands for one not earned.
    // Word 2 has just the middle one, hence 4, 2, 4.
    EXPECT_THAT(framesOf("word_3_mc/medal_{}_mc", 3), ElementsAre(1, 2, 3));
    EXPECT_FALSE(app.canTap("course_prev_btn"));
    EXPECT_FALSE(app.shown("page_next_btn"));
}

// The course menu lets a child play a course before it opens. Completing it opens it too.
TEST_F(WordLibraryTest, ACourseCompletedBeforeItOpenedShowsOpenAfterARestart) {
    tapWhenReady("close_btn");
    startCourseAt(3, support::CoursePart::Game);
    const auto game = support::GamePlayer::forCourse(3, app, {});
    game->playToSummary();
    game->finishCourse();
    app.restart();
    openWordLibrary();
    // Course 3 turns to frame 2 while course 2 stays at 1, so completing a course opens that one
    // without opening those before it.
    EXPECT_THAT(tiles(), ElementsAre(4, 1, 2, 1, 1));
}

TEST_F(WordLibraryTest, TurningCoursePagesKeepsTheSelection) {
    app.tap("course_2_select");
    app.tap("course_next_btn");
    app.tap("course_next_btn");
    // Five tiles to a page make three pages for fifteen courses. Two turns lead to courses 11 to
    // 15, while the words stay those of course 2, 9 to 16.
    EXPECT_EQ(framesOf("course_{}_select/course_mc", 5), run(11, 5));
    EXPECT_THAT(tiles(), Each(1));
    EXPECT_FALSE(app.canTap("course_next_btn"));
    EXPECT_EQ(words(), run(9, 8));
    EXPECT_EQ(app.clip("course_name_mc").frame(), 2);

    app.tap("course_prev_btn");
    app.tap("course_prev_btn");
    EXPECT_THAT(tiles(), ElementsAre(2, 3, 1, 1, 1));
    app.tap("course_next_btn");
    // Tile names count places on the page, not courses: on the second page the first tile is
    // course 6, whose words start at 41.
    app.tap("course_1_select");
    EXPECT_EQ(words(), run(41, 8));
    app.tap("course_prev_btn");
    app.tap("all_mc");
    EXPECT_THAT(tiles(), ElementsAre(2, 1, 1, 1, 1));
    EXPECT_FALSE(app.shown("course_name_mc"));
}

TEST_F(WordLibraryTest, AllWordsComeFifteenToAPage) {
    app.tap("all_mc");
    EXPECT_FALSE(app.shown("page_prev_btn"));
    // 120 words make eight pages, so seven turns reach the last one, 106 to 120. The pause at each
    // page shows that the buttons go dead during it and work again after it.
    for (int page = 1; page < 8; ++page) {
        pauseTwice();
        EXPECT_FALSE(app.canTap("page_next_btn"));
        resumeTwice();
        app.tap("page_next_btn");
        EXPECT_EQ(words(), run(15 * page + 1, 15));
    }
    EXPECT_FALSE(app.shown("page_next_btn"));
    app.tap("page_prev_btn");
    EXPECT_EQ(words(), run(91, 15));
    app.tap("all_mc");
    EXPECT_EQ(words(), run(1, 15));
}

TEST_F(WordLibraryTest, SearchFindsEachTypedCharacterOnceAndTheRepeatedOnesFirst) {
    // Turns a word's frame, counted from 1, into its text; CourseWord::at counts from 0.
    const auto text = [](unsigned frame) { return CourseWord::at(frame - 1).text(); };
    app.tap("all_mc");
    // None of these characters is a course word: a letter, a space, a digit, a full-width comma
    // and an emoji that takes several bytes. The search must pass over them and still take the
    // place of the "all" selection.
    search("a 1，😀");
    EXPECT_THAT(words(), IsEmpty());
    EXPECT_THAT(app.node("all_mc").filters(), IsEmpty());
    EXPECT_FALSE(app.shown("page_next_btn"));
    search(text(120) + text(7) + text(7));
    EXPECT_THAT(words(), ElementsAre(7, 120));

    app.tap("word_2_mc");
    // The second result is word 120, the eighth of course 15, since 119 % 8 + 1 is 8. A card
    // opened from a search offers no step back, although another result comes before it.
    EXPECT_EQ(app.node("bg_mc").parent()->clip("spell_mc").frame(), 8);
    EXPECT_FALSE(app.shown("prev_word"));
    app.tap("bg_mc");

    // The field still holds words 7 and 120, so thirteen more, 21 to 33, fill the fifteen places
    // and 34 finds none.
    for (unsigned frame = 21; frame <= 40; ++frame) {
        search(text(frame));
    }
    EXPECT_THAT(words(), AllOf(SizeIs(15), Contains(33), Not(Contains(34))));
}

TEST_F(WordLibraryTest, EditsWhileACardIsOpenOrTheAppIsPausedAreNotSearched) {
    const auto text = [](unsigned frame) { return CourseWord::at(frame - 1).text(); };
    search(text(7));
    app.tap("word_1_mc");
    app.type(text(9));
    // The card takes the field's focus away.
    EXPECT_EQ(dynamic_cast<engine::TextField&>(app.node("search_txt")).text(), text(7));
    app.tap("bg_mc");
    EXPECT_THAT(words(), ElementsAre(7));
    search("");
    pauseTwice();
    // The field takes this character during the pause but no search runs. The next edit searches
    // the whole text, which is why 10 appears together with 11.
    app.type(text(10));
    resumeTwice();
    EXPECT_THAT(words(), ElementsAre(7));
    app.type(text(11));
    EXPECT_THAT(words(), ElementsAre(7, 10, 11));
}

TEST_F(WordLibraryTest, LeavingLeavesNothingAndTheNextVisitStartsAfresh) {
    app.tap("course_next_btn");
    app.tap("all_mc");
    app.tap("close_btn");
    EXPECT_FALSE(app.canTap("all_mc"));
    waitForCourseMenu();
    EXPECT_FALSE(app.find("all_mc"));
    EXPECT_FALSE(mainClass().hasListener(ModuleEvent::STOP_WORD_MODULE));

    openWordLibrary();
    EXPECT_EQ(words(), run(1, 8));
    app.tap("word_1_mc");
    app.tap("terms_pic");
    // Quits from outside with a card open and a term being spoken, the case in which a leftover
    // card or voice is likeliest.
    mainClass().send(ModuleEvent::QUIT_WORD_MODULE);
    waitForCourseMenu();
    EXPECT_THAT(accessor().get_mc_theUnderlyingContainer().children(), SizeIs(1));
    EXPECT_THAT(app.playingSounds(), Not(Contains(termSound(1, 1, 1))));
}

TEST_F(WordLibraryTest, EveryWordHasACardWithItsSoundsTermsAndStrokeOrder) {
    app.tap("all_mc");
    app.tap("word_1_mc");
    EXPECT_FALSE(app.shown("prev_word"));
    for (unsigned place = 0; place < CourseWord::total; ++place) {
        // Place 119 gives course 15, word 8. The card is fetched anew on each round because its
        // symbol changes with the course.
        const unsigned course = place / 8 + 1, word = place % 8 + 1;
        SCOPED_TRACE(place);
        if (place > 0) {
            app.tap("next_word");
        }
        auto& card = dynamic_cast<engine::Clip&>(*app.node("bg_mc").parent());
        ASSERT_EQ(card.symbol(), fmt::format("$_WordCare{}_mc", course));
        app.takeSounds();
        app.tap(card.child("horn_mc"));
        ASSERT_FALSE(app.shown("prev_mc"));
        app.tap("next_mc");
        app.tap("next_mc");
        ASSERT_FALSE(app.shown("next_mc"));
        // The picture holds three frames per word, and two steps forward reach the third term:
        // frame 3 for word 1, frame 24 for word 8.
        ASSERT_EQ(app.clip("terms_pic").frame(), 3 * word);
        app.tap("terms_pic");
        ASSERT_THAT(app.takeSounds(),
                    IsSupersetOf({wordSound(course, word), termSound(course, word, 3)}));

        const engine::Clip& order = card.clip("order_mc");
        app.tap("order_btn");
        // One tick passes before the wait, so that a label already showing when the button is
        // tapped does not end it at once.
        app.tick();
        waitUntil("the replay's end", [&] { return !order.frameLabel().empty(); });
        ASSERT_EQ(order.frameLabel(), fmt::format("word_{}_label", word));
    }
    EXPECT_FALSE(app.shown("next_word"));
}

TEST_F(WordLibraryTest, ACardFromACourseStepsOnlyWithinIt) {
    app.tap("course_2_select");
    app.tap("word_8_mc");
    EXPECT_FALSE(app.shown("next_word"));
    for (int step = 0; step < 7; ++step) {
        app.tap("prev_word");
    }
    EXPECT_FALSE(app.shown("prev_word"));
    EXPECT_EQ(app.clip("spell_mc").frame(), 1);
    app.tap(Point{512, 200}); // on the card itself
    app.tap(Point{62, 58});   // over the library's own way out
    EXPECT_FALSE(app.find("bg_mc"));
    // The second tap closes the card from a point above the library's close button. The unchanged
    // state shows that the tap did not go through to that button as well.
    EXPECT_EQ(app.state(), ModuleEvent::CURRENT_WORD_MODULE);
    EXPECT_TRUE(app.canTap("word_1_mc"));
}

TEST_F(WordLibraryTest, APauseHoldsACardsVoiceHornAndStrokeOrder) {
    app.tap("word_1_mc");
    engine::Clip& wordHorn = app.node("bg_mc").parent()->clip("horn_mc");
    engine::Clip& termHorn = app.clip("terms_pic/horn_mc");
    app.tap("order_btn");
    app.tap(wordHorn);
    app.tick(3);
    app.tap("terms_pic");
    app.tick(4);
    // Starting the term's voice sends the word's horn back to rest, so the two never play together
    // here.
    EXPECT_EQ(wordHorn.frame(), 1);

    pauseTwice();
    app.tick(100);
    // Four ticks since the term was tapped take its horn from frame 1 to 5, and seven since the
    // replay began take the strokes from 1 to 8. A hundred paused ticks must add nothing.
    EXPECT_EQ(termHorn.frame(), 5);
    EXPECT_EQ(app.clip("order_mc").frame(), 8);
    resumeTwice();
    app.tick();
    EXPECT_EQ(app.clip("order_mc").frame(), 9);
    EXPECT_THAT(app.playingSounds(), Contains(termSound(1, 1, 1)).Times(1));
    waitUntil(
        "the horn to rest", [&] { return !termHorn.playing(); }, 60);
    EXPECT_EQ(termHorn.frame(), 1);

    app.tap("terms_pic");
    app.tap("next_word");
    // Stepping to the next word ends the voice for good; a resume must not bring it back.
    pauseTwice();
    resumeTwice();
    EXPECT_THAT(app.playingSounds(), Not(Contains(termSound(1, 1, 1))));
    app.tap(Point{10, 760});
    EXPECT_TRUE(app.canTap("all_mc"));
}

TEST_F(WordLibraryTest, ACardsPadTakesInkInsideItsMarginsUntilItIsWiped) {
    app.tap("word_1_mc");
    const engine::Rect pad = app.node("write_mc").stageBounds();
    const Point middle = pad.centre();
    // A stroke that starts in the margin leaves no ink even if it ends in the middle. The limits
    // are exact: 5 from the left and 10 from the bottom are refused, while 6 and 11 in the loop
    // below are accepted.
    app.drag({pad.x + 5, middle.y}, middle);
    app.drag({middle.x, pad.bottom() - 10}, middle);
    EXPECT_THAT(ink(), IsEmpty());
    for (const char* wiper : {"rubber_btn", "order_btn", "next_word"}) {
        app.drag({pad.x + 6, middle.y}, {middle.x, pad.bottom() - 11});
        EXPECT_THAT(ink(), SizeIs(1));
        app.tap(wiper);
        EXPECT_THAT(ink(), IsEmpty()) << wiper;
    }
}

} // namespace
