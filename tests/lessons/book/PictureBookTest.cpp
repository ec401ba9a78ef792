/*
 * Reads the picture book by touch and by keys, and checks what it says, shows, counts and stores.
 * The fixture prepares the stored progress and enters a course, and a BookPlayer then does the
 * turning and waiting. One parameterised suite repeats the full reading and the round of words and
 * animations for courses 1 to 3, another brings course 1 to twelve moments and there pauses,
 * leaves or enters again. Sounds are checked by draining the driver's record with takeSounds, so
 * where a test drains it decides what the next check sees.
 */
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/BookPlayer.h"

#include <fmt/format.h>

#include <set>

namespace {

using namespace services;
using support::BookPlayer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const auto onPage = BookPlayer::onPage;

class PictureBook : public support::AppTest {
protected:
    // Courses count from 1 here. The lock handler is given the index and the help handler the
    // number itself, so course 3 passes 2 to the one and 3 to the other.
    void start(unsigned course, bool helpSeen = true) {
        markCoursesCompleted(course - 1);
        progress().openCourseLockHandler(course - 1);
        progress().bookHelpHandler(course, helpSeen);
        startCourse(course);
    }
    void open(unsigned course) {
        start(course);
        book.waitForControls();
        // Throws away the sounds of the entry, so that a test's first takeSounds reports only what
        // the test caused.
        app.takeSounds();
    }
    // Row 0 belongs to the book: the seconds spent in it, then the percentage of its pages.
    static std::array<unsigned, 2> statistics() { return mainClass().get_arr_statistics()[0]; }
    // Counts the words of a course that carry the book badge: 0 until the book is read to its end,
    // then 8.
    static long badges(unsigned course) {
        return std::ranges::count(progress().get_wordStockArray()[course - 1], true,
                                  &PartFlags::book);
    }
    static std::vector<std::string> focusList() {
        std::vector<std::string> items;
        for (const KeyData& item : keys().frontList()->list) {
            // An entry is the category, a space and the button's name, such as "04 next_btn", so a
            // test checks both the row and the order.
            items.push_back(item.categoryType + " " + item.btn->name());
        }
        return items;
    }

    BookPlayer book{app};
};

class EachBook : public PictureBook, public testing::WithParamInterface<unsigned> {};

TEST_P(EachBook, IsReadToTheClassroomByTouchAndByKeys) {
    const unsigned course = GetParam();
    std::vector<std::string> sentences;
    for (unsigned page = 1; page <= DataStringType::picbook_coursePicTotalArr[course - 1].size();
         ++page) {
        sentences.push_back(sentenceSound(course, page));
    }
    for (const auto input : {BookPlayer::Input::Touch, BookPlayer::Input::Keys}) {
        // Each pass sets the help back to unseen. The pass by keys therefore meets it too, and the
        // help flag checked below cannot be left over from the pass by touch.
        start(course, false);
        const auto entered = engine::milliseconds();
        app.takeSounds();
        BookPlayer(app, input).readToEnd();

        auto heard = app.takeSounds();
        // Clicks and other sounds fall away. What stays must match the pages one for one, so a
        // sentence said twice, skipped or out of order fails.
        std::erase_if(heard, [](const auto& name) { return name.find("sentence") == name.npos; });
        EXPECT_EQ(heard, sentences);
        // The end of the book leads into the classroom without a further input from the test.
        EXPECT_EQ(app.state(), ModuleEvent::CURRENT_LEARN_MODULE);
        EXPECT_THAT(statistics(), ElementsAre((engine::milliseconds() - entered) / 1000, 100));
        EXPECT_FALSE(app.find("bookPage") || app.find("pageButtons") || app.find("pageChooser"));
        // The badges, the lock and the help flag are read after a restart, so they must have
        // outlasted the run that earned them.
        app.restart();
        EXPECT_EQ(badges(course), 8);
        EXPECT_EQ(badges(course + 1), 0);
        EXPECT_TRUE(progress().get_moduleLockArr()[course - 1].book);
        EXPECT_TRUE(progress().get_bookHelpArray()[course - 1]);
    }
}

TEST_P(EachBook, HasEveryWordAndAnimationWithinReach) {
    const unsigned course = GetParam();
    const auto& pages = DataStringType::picbook_coursePicTotalArr[course - 1];
    open(course);
    for (unsigned page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        for (std::size_t word = 0; word < pages[page].size(); ++word) {
            book.use(onPage(fmt::format("word_{}_mc", word)));
            book.use(onPage("word_mc/close_btn"));
            // Opening a word clicks and says it, closing it clicks once more, and nothing else may
            // sound.
            EXPECT_THAT(app.takeSounds(), ElementsAre(clickSound, pages[page][word], clickSound));
            book.waitForControls();
        }
        const unsigned count = DataStringType::picbook_smallAnimationArr[course - 1][page];
        std::set<std::string> heard;
        for (unsigned number = 1; number <= count; ++number) {
            const engine::Clip& clip = app.clip(onPage(fmt::format("animation_{}_mc", number)));
            engine::Node& button = app.node(onPage(fmt::format("animation_{}_btn", number)));
            app.tap(button.stageBounds().centre());
            // Frame 1 is the rest position. The tap moves the clip to frame 2 at once, and its
            // return to frame 1 marks the end.
            EXPECT_EQ(clip.frame(), 2) << number;
            waitUntil(
                "the animation's end", [&] { return clip.frame() == 1; }, 125);
            EXPECT_FALSE(clip.playing());
            const auto sounds = app.takeSounds();
            // This has to stop the test on failure, because back() on an empty list is undefined.
            ASSERT_THAT(sounds, ElementsAre(clickSound, testing::_)) << number;
            heard.insert(sounds.back());
        }
        // Each animation of a page is a thing of its own, which says so.
        EXPECT_EQ(heard.size(), count);
        // The index counts from 0 and the chooser from 1, so page + 2 is the next page: index 0
        // leads to page 2. On the last of 7 pages, index 6, the minimum holds it at 7.
        book.choosePage(std::min<unsigned>(page + 2, pages.size()));
        app.takeSounds();
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, EachBook, testing::Values(1, 2, 3));

TEST_F(PictureBook, CountsOnlyThePagesReachedByGoingForward) {
    // The pause brings the figures up to date, and the resume lets the book go on.
    const auto percentage = [this] {
        app.deactivate();
        app.activate();
        return statistics()[percentColumn];
    };
    open(3);
    book.choosePage(4);
    book.use("prev_btn");
    book.waitForControls();
    EXPECT_EQ(book.page(), 3);
    book.choosePage(2);
    // Course 3 has 7 pages. Page 1 was opened and page 4 reached forwards, while 3 and 2 were
    // reached backwards and do not count: 2 of 7 is 28 percent, rounded down.
    EXPECT_EQ(percentage(), 28);
    // Choosing the page that is already open counts as going forward, so page 2 is added: 3 of 7
    // gives 42.
    book.choosePage(2);
    EXPECT_EQ(percentage(), 42);

    book.choosePage(7);
    // The button has a second frame for the last page, and must return to the first when the book
    // goes back.
    EXPECT_EQ(app.clip("next_btn").frame(), 2);
    book.choosePage(6);
    EXPECT_EQ(app.clip("next_btn").frame(), 1);
    // Having seen the last page is not enough for the badges. They come when the book is left
    // forwards from there.
    EXPECT_EQ(badges(3), 0);
    book.readToEnd();
    // Pages 1, 4, 2 and 7 make 4 of 7. Passing page 7 a second time on the way out adds nothing.
    EXPECT_EQ(statistics()[percentColumn], 57);
    EXPECT_EQ(badges(3), 8);
}

TEST_F(PictureBook, SlidesTheWayItTurnsInsideTheStage) {
    open(1);
    // The sense is the sign of the slide: forwards the old place is left towards negative x,
    // backwards towards positive x. Multiplying by it lets one check serve both directions.
    for (const auto& [button, sense] : {std::pair{"next_btn", -1}, {"prev_btn", 1}}) {
        book.use(button);
        app.tick(5);
        EXPECT_GT(app.node("pageSlide").x() * sense, 300);
        // While the page slides, a mask shuts out what lies beyond the stage, here a point 10
        // units left of it. The mask must be gone again once the controls are back.
        EXPECT_FALSE(app.node("pageSlide").parent()->maskAdmits({-10, 300}));
        EXPECT_THAT(keys().listNames(), ElementsAre("_indFrameBtn"));
        book.waitForControls();
        EXPECT_FALSE(accessor().get_mc_theUnderlyingContainer().mask());
    }
    EXPECT_FALSE(app.shown("prev_btn"));
}

TEST_F(PictureBook, ShowsTheHelpFirstUntilItHasBeenClosedOnce) {
    start(1, false);
    waitUntil("the help", [&] { return app.find("bookHelp"); });
    // Leaving with the help still open does not count as having seen it, so the next entry shows
    // it again.
    leaveCourse();
    EXPECT_FALSE(progress().get_bookHelpArray()[0]);

    startCourse(1);
    waitUntil("the help", [&] { return app.find("bookHelp"); });
    // The first sentence waits for the help to go, which it does here without any input.
    EXPECT_THAT(app.takeSounds(), Not(Contains(sentenceSound(1, 1))));
    waitUntil("the help's end", [&] { return !app.find("bookHelp"); });
    EXPECT_THAT(app.playingSounds(), Contains(sentenceSound(1, 1)));
    EXPECT_TRUE(progress().get_bookHelpArray()[0]);

    // Asked for, it gives way to the controls, and a pause does not wake the sentence it cut.
    book.waitForControls();
    // The horn starts the sentence again, so that the help has a voice to cut.
    book.use(onPage("horn_mc"));
    book.use("help_btn");
    app.tick(3);
    app.deactivate();
    app.activate();
    EXPECT_THAT(app.playingSounds(), Not(Contains(sentenceSound(1, 1))));
    // A tap on the stage closes the help. The controls must answer at once, and the help's own key
    // list must be gone.
    app.tap(engine::Point{500, 400});
    EXPECT_TRUE(app.canTap("next_btn"));
    EXPECT_THAT(keys().listNames(), ElementsAre("startListGesturs"));
}

TEST_F(PictureBook, HornsShowTheirSoundAndAClosedWordIsHeardOut) {
    open(1);
    book.use(onPage("horn_mc"));
    EXPECT_EQ(app.clip(onPage("horn_mc")).frameLabel(), "playLabel");
    EXPECT_THAT(app.takeSounds(), ElementsAre(clickSound, sentenceSound(1, 1)));

    book.use(onPage("word_0_mc"));
    // The keys are switched off as the word opens, and have to be on again after it closes.
    EXPECT_FALSE(keys().keyboardEnabled());
    book.use(onPage("word_mc/horn_mc"));
    EXPECT_EQ(app.clip(onPage("word_mc/horn_mc")).frameLabel(), "playLabel");
    book.use(onPage("word_mc/close_btn"));
    book.waitForControls();
    EXPECT_TRUE(keys().keyboardEnabled());
    // Closing the panel does not cut the word short. Its horn must still come to rest when the
    // voice ends, although the panel is closed by then.
    EXPECT_THAT(app.playingSounds(), Contains(termSound(1, 4, 1)));
    app.tick(50);
    for (const char* horn : {"horn_mc", "word_mc/horn_mc"}) {
        EXPECT_EQ(app.clip(onPage(horn)).frameLabel(), "stopLabel");
    }
}

TEST_F(PictureBook, PlaysOneAnimationAtATimeOnAPageThatIsAlive) {
    open(1);
    // Going away and back checks a page that is opened for a second time, whose idle clip must run
    // again.
    book.nextPage();
    book.choosePage(1);
    EXPECT_TRUE(app.clip(onPage("idle_mc")).playing());
    // The second step switches from one animation to the other, the third starts the same one
    // over.
    for (const int number : {1, 2, 2}) {
        book.use(onPage(fmt::format("animation_{}_btn", number)));
        app.tick(5);
        // A tap puts the clip on frame 2 and 5 ticks bring it to 7. The other clip, 3 - number,
        // must be back on frame 1.
        EXPECT_EQ(app.clip(onPage(fmt::format("animation_{}_mc", number))).frame(), 7);
        EXPECT_EQ(app.clip(onPage(fmt::format("animation_{}_mc", 3 - number))).frame(), 1);
    }
}

// A pause holds the page, but a small animation that plays on it plays on to its end.
TEST_F(PictureBook, ASmallAnimationPlaysOnThroughAPauseThatHoldsTheRest) {
    open(1);
    book.nextPage();
    book.choosePage(1);
    book.use(onPage("animation_1_btn"));
    app.tick(5);
    const engine::Clip& idle = app.clip(onPage("idle_mc"));
    const int idleFrame = idle.frame();
    app.deactivate();
    app.tick(10);
    // Frame 2 after the tap, 5 ticks before the pause and 10 within it make 17.
    EXPECT_EQ(app.clip(onPage("animation_1_mc")).frame(), 17);
    EXPECT_EQ(idle.frame(), idleFrame);
    EXPECT_TRUE(
        app.tickUntil([&] { return app.clip(onPage("animation_1_mc")).frame() == 1; }, 125));
    app.activate();
    app.tick();
    // The idle clip goes on from the very frame it was held on, one tick further.
    EXPECT_EQ(idle.frame(), idleFrame + 1);
}

TEST_F(PictureBook, OffersItsControlsToTheKeysInRows) {
    BookPlayer remote(app, BookPlayer::Input::Keys);
    open(1);
    EXPECT_THAT(focusList(),
                ElementsAre("01 return_btn", "01 menu_btn", "01 help_btn", "01 page_btn",
                            "02 horn_mc", "03 word_0_mc", "04 next_btn"));
    // Closing a word and then the chooser by keys shows that each hands the key list back to the
    // page.
    remote.use(onPage("word_0_mc"));
    remote.use(onPage("word_mc/close_btn"));
    remote.use("page_btn");
    EXPECT_THAT(focusList(),
                ElementsAre("01 return_btn", "01 menu_btn", "01 close_btn", "03 page_1_mc",
                            "03 page_2_mc", "03 page_3_mc", "06 page_4_mc"));
    // Course 1 has 4 pages, and the tiles beyond them stay hidden.
    EXPECT_FALSE(app.shown("page_5_mc"));
    remote.use("pageChooser/close_btn");
    // The focus returns to the button that opened the chooser.
    EXPECT_TRUE(hasFocus("page_btn"));
    remote.choosePage(3);
    EXPECT_THAT(focusList(), Contains("04 prev_btn"));
    // The highlight of the focus is a filter, and none may stay on a button that the focus has
    // left.
    EXPECT_THAT(app.node("page_btn").filters(), IsEmpty());
}

// Brings course 1 to each of the moments at which it can be interrupted.
class BookMoment : public PictureBook, public testing::WithParamInterface<std::string> {
protected:
    void reachMoment() {
        const std::string& moment = GetParam();
        // The early moments come before the controls do, so they cannot go through open(), which
        // waits for them.
        if (moment.starts_with("Early")) {
            return reachEarlyMoment(moment);
        }
        open(1);
        if (moment.starts_with("Word")) {
            book.use(onPage("word_0_mc"));
        } else if (moment.starts_with("Help")) {
            book.use("help_btn");
        } else {
            book.use(moment == "Slide"     ? "next_btn"
                     : moment == "Chooser" ? "page_btn"
                                           : onPage("horn_mc"));
        }
        if (moment == "WordClosing") {
            book.use(onPage("word_mc/close_btn"));
        }
        // HelpLoading gets no tick, so that its load is still under way. The ending "Open" picks
        // 12 ticks, enough to be fully open, while WordOpening ends otherwise and gets 3, which is
        // in mid-movement.
        app.tick(moment == "HelpLoading" ? 0 : moment.ends_with("Open") ? 12 : 3);
    }

    void reachEarlyMoment(const std::string& moment) {
        start(1);
        if (moment == "EarlyLoading") {
            return;
        }
        app.tick(20);
        if (moment != "EarlyIntroduction") {
            waitUntil("the pages to load", [&] { return app.find("loading_mc"); });
            app.tick(moment == "EarlySentence" ? 10 : 0);
        }
    }

    // Where the things stand that a pause must hold.
    std::vector<double> standing() {
        // A clip gives its frame, another node its x, and an absent one -1, so a thing that
        // appears or vanishes during a pause shows up as well.
        std::vector<double> values{static_cast<double>(book.page())};
        for (const char* name : {"bookHelp", "bookPage/word_mc", "pageSlide"}) {
            const engine::Node* node = app.find(name);
            const auto* clip = dynamic_cast<const engine::Clip*>(node);
            values.push_back(clip ? clip->frame() : node ? node->x() : -1);
        }
        return values;
    }
};

TEST_P(BookMoment, ADoublePauseLosesNothingAndDoublesNothing) {
    reachMoment();
    app.deactivate();
    // Back opens the confirmation dialog, which is a pause of its own on top of the one already in
    // force.
    app.key(engine::Key::Back);
    app.deactivate();
    // Lets a load that was under way arrive before the snapshot is taken.
    app.tick(8);
    const auto before = standing();
    const auto counted = statistics();
    app.tick(400);
    // One more pause would write out any time counted during the 400 ticks, so equal statistics
    // mean that the clock stood still.
    app.deactivate();
    EXPECT_EQ(standing(), before);
    EXPECT_EQ(statistics(), counted);
    EXPECT_THAT(app.playingSounds(), ElementsAre("ReadCourseMainBgSound"));
    EXPECT_EQ(engine::globalVolume(), 0);

    // The dialog's pause ends with its no button, the other with activate(), and the sound is back
    // only after both.
    tapWhenReady("confirmation/no_btn");
    app.activate();
    EXPECT_EQ(engine::globalVolume(), 1);
    if (GetParam() == "Chooser") {
        book.use("pageChooser/close_btn");
    } else if (GetParam().starts_with("WordOpen")) {
        // WordOpening and WordOpen both need the panel closed. WordClosing is on its way out
        // already.
        book.use(onPage("word_mc/close_btn"));
    }
    book.waitForControls();
    EXPECT_THAT(keys().listNames(), ElementsAre("startListGesturs"));
    const unsigned page = book.page();
    EXPECT_EQ(page, GetParam() == "Slide" ? 2 : 1);
    app.takeSounds();
    book.nextPage();
    // One click and one sentence: a listener or voice doubled by the pauses would be heard twice
    // here.
    EXPECT_THAT(app.takeSounds(), ElementsAre(clickSound, sentenceSound(1, page + 1)));
}

TEST_P(BookMoment, LeavingLeavesNothingBehind) {
    const auto traces = [this] {
        return std::tuple(mainClass().root().children().size(),
                          accessor().get_mc_theUnderlyingContainer().children().size(),
                          accessor().get_mc_inTheMiddleContainer().children().size(),
                          accessor().get_mc_theUnderlyingContainer().mask() != nullptr,
                          keys().listNames(), keys().keyboardEnabled(), engine::globalVolume(),
                          app.state());
    };
    // The menu is measured before the book is entered, so that the comparison needs no fixed
    // numbers.
    goToCourseMenu();
    const auto clean = traces();
    reachMoment();
    // Without a tick between, so that a load is still under way.
    app.key(engine::Key::Back);
    activateByKeys("confirmation/yes_btn");
    // Time for a late load or timer to do its harm before the traces are compared.
    app.tick(300);
    EXPECT_EQ(traces(), clean);
    EXPECT_THAT(app.playingSounds(), Not(Contains(testing::HasSubstr("$_mp3"))));
    EXPECT_EQ(badges(1), 0);
}

TEST_P(BookMoment, EnteringAgainStartsAfresh) {
    reachMoment();
    openCoursePart(support::CoursePart::PictureBook);
    app.tick(10);
    // No page is open yet, so the page of the first visit has not been carried over.
    EXPECT_EQ(book.page(), 0);
    book.waitForControls();
    EXPECT_EQ(accessor().get_mc_inTheMiddleContainer().children().size(), 2);
    EXPECT_EQ(engine::globalVolume(), 1);
    app.deactivate();
    // One page of 4. The pages of the interrupted visit do not count, not even after Slide, which
    // had turned to page 2.
    EXPECT_EQ(statistics()[percentColumn], 25);
}

// The names steer reachMoment and standing tests by their beginnings and endings, so renaming a
// moment can change how it is reached.
INSTANTIATE_TEST_SUITE_P(Moments, BookMoment,
                         testing::Values("EarlyLoading", "EarlyIntroduction", "EarlyPages",
                                         "EarlySentence", "Replay", "WordOpening", "WordOpen",
                                         "WordClosing", "Chooser", "HelpLoading", "HelpOpen",
                                         "Slide"),
                         [](const auto& info) { return info.param; });

} // namespace
