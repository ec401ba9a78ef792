/*
 * Checks the stored progress against a clock that the test moves: what a first run writes, what a
 * restart finds again, and when the next course opens. `progress()` reaches the single
 * DataHandler, which the fixture keeps in `_store`, and `record()` reaches the stored values
 * beneath it. Completing a course puts the one after it into a schedule with a single slot, and
 * openDueCourse opens that course once its time has passed.
 */
#include "ServicesTest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Records.h"
#include "engine/storage/ValueJson.h"
#include "services/progress/CourseSchedule.h"

using namespace services;

namespace {

constexpr int hour = 3600;

class ProgressTest : public support::ServicesTest {
protected:
    void restart() {
        // The store goes before the engine whose record it uses, and a new one is made when the
        // engine is back. Two stores cannot exist at the same time.
        _store.reset();
        restartEngine();
        _store.emplace();
    }
    static engine::Record& record() { return engine::record(DataHandler::recordName); }
    // Returned by value, so a test can keep it for comparison or erase keys from it without
    // touching the record.
    static engine::Value stored() { return record(); }
    static bool openedAfterCheck(unsigned course) {
        openDueCourse();
        return progress().get_openCourseArr().at(course).opened;
    }

    std::optional<DataHandler> _store{std::in_place};
};

TEST_F(ProgressTest, TheFirstRunStoresEveryKeyAndItsTime) {
    // 65 days less an hour, plus 5 minutes and 3 seconds, lead from 10:0:0 to 9:5:3. The new time
    // is appended to the first one, and its numbers are not padded with zeros.
    _host.skipSeconds(65 * 24 * hour - hour + 5 * 60 + 3);
    restart();
    EXPECT_EQ(progress().get_firstOpenTimer(), "2026年1月1日星期4时间：10:0:0"
                                               "2026年3月7日星期6时间：9:5:3");

    engine::Value rest = stored();
    // 14 is the last of the 15 courses, and 7 below is the last of a course's eight words.
    EXPECT_EQ(rest["openCourseArr"][14], engine::fromJson("[false,false]"));
    EXPECT_EQ(rest["bookHelpArr"][14], false);
    const auto noFlags = engine::fromJson(R"({"read":false,"game":false,"book":false})");
    EXPECT_EQ(rest["ModuleLock"][14], noFlags);
    EXPECT_EQ(rest["wordStock"][14][7], noFlags);
    for (const char* key :
         {"openCourseArr", "bookHelpArr", "ModuleLock", "wordStock", "FirstOpenTimer"}) {
        // The long values have been checked above. With them gone the rest can be compared as a
        // whole, so an unexpected key fails the test too.
        rest.erase(key);
    }
    EXPECT_EQ(rest, engine::fromJson(R"({"recordOpenArr":[true,0],"recordTimer":-1,
        "courseLockState":1,"bgSoundState":1,"newReward":false})"));
}

TEST_F(ProgressTest, WritesSurviveARestart) {
    progress().renewBadgeType("2$7$game");
    // The first two parts are course and word and the last one is the flag. What stands between
    // them is passed over.
    progress().renewBadgeType("0$3$ignored$read");
    progress().ModuleLockHandler(1, "book", true);
    // This handler counts from 1, so 3 sets entry 2 of the array.
    progress().bookHelpHandler(3, true);
    progress().update_bgSoundState(musicOffState);
    restart();
    EXPECT_TRUE(progress().get_wordStockArray()[2][7].game);
    EXPECT_FALSE(progress().get_wordStockArray()[2][7].read);
    EXPECT_TRUE(progress().get_wordStockArray()[0][3].read);
    EXPECT_TRUE(progress().get_moduleLockArr()[1].book);
    EXPECT_TRUE(progress().get_bookHelpArray()[2]);
    EXPECT_FALSE(progress().musicOn());
}

TEST_F(ProgressTest, WhatNamesNothingChangesNothing) {
    const engine::Value before = stored();
    // Too few parts, a course or word just past the end, a negative number, a letter after a
    // digit, empty parts, an unknown flag and a number too large for an index: each must leave the
    // record as it is.
    for (const char* key : {"", "read", "0$read", "15$0$read", "0$8$read", "-1$0$read", "1x$0$read",
                            "$$read", "0$0$medal", "99999999999$0$read"}) {
        progress().renewBadgeType(key);
    }
    progress().openCourseLockHandler(15);
    progress().openLockHandler(15);
    progress().NewOpenArr(true, 15);
    // Counted from 1, the valid numbers are 1 to 15, so 0 and 16 lie just outside. The handlers
    // above count from 0 and fail at 15.
    progress().bookHelpHandler(0, true);
    progress().bookHelpHandler(16, true);
    progress().ModuleLockHandler(15, "read", true);
    progress().ModuleLockHandler(0, "medal", true);
    EXPECT_EQ(stored(), before);
}

TEST_F(ProgressTest, AValueThatCannotBeReadReadsAsNewAndTheRestIsKept) {
    progress().openLockHandler(4);
    // Each value is spoilt in its own way: one is missing, one has the wrong type, one list is too
    // short, one holds a negative course and one is a fraction. The good part of the short list is
    // kept, so entry 0 of the book help stays true while entry 1 reads as new.
    record().erase("bgSoundState");
    record().set("wordStock", "gone");
    record().set("bookHelpArr", engine::Value::List{true});
    record().set("recordOpenArr", engine::Value::List{false, -3});
    record().set("courseLockState", 2.5);
    record().set("stranger", 7);
    record().flush();
    restart();

    EXPECT_THAT(std::exchange(_faults, {}), testing::ElementsAre(testing::HasSubstr("damaged-1")));
    EXPECT_TRUE(progress().musicOn());
    EXPECT_TRUE(progress().get_bookHelpArray()[0]);
    EXPECT_FALSE(progress().get_bookHelpArray()[1]);
    EXPECT_FALSE(progress().get_recordOpenArr().pending);
    EXPECT_EQ(progress().get_recordOpenArr().course, 0U);
    EXPECT_EQ(progress().get_courseLockState(), 1U);

    // A write after the repair must not lose what was readable, nor the key that the store does
    // not know.
    progress().renewBadgeType(badgeKey(1, 2, "book"));
    restart();
    EXPECT_TRUE(progress().get_wordStockArray()[1][2].book);
    EXPECT_TRUE(progress().get_openCourseArr()[4].completed);
    EXPECT_EQ(stored()["stranger"], 7);
}

TEST_F(ProgressTest, TheNextCourseOpensInTheFirstHourAfterMidnight) {
    EXPECT_TRUE(openedAfterCheck(0));
    _host.skipSeconds(13 * hour + 600); // 23:10
    completeCourse(0);
    EXPECT_TRUE(progress().get_openCourseArr()[0].completed);
    EXPECT_TRUE(progress().get_newReward());
    restart();

    // Now 0:10, an hour after the completion and exactly the time set for the opening. The course
    // is due once that time has passed, so one tick decides it.
    _host.skipSeconds(hour);
    EXPECT_FALSE(openedAfterCheck(1)) << "not at the very moment";
    tick();
    EXPECT_TRUE(openedAfterCheck(1));
    EXPECT_FALSE(progress().get_recordOpenArr().pending);
    EXPECT_EQ(progress().get_targetOpenTimer(), -1);

    completeCourse(1); // 00:10
    // Completed at 0:10, the course has to wait for 0:10 of the next day: one second before that
    // it is closed, one second after it is open.
    _host.skipSeconds(24 * hour - 1);
    EXPECT_FALSE(openedAfterCheck(2));
    _host.skipSeconds(2);
    EXPECT_TRUE(openedAfterCheck(2));
}

TEST_F(ProgressTest, WritesMadeTogetherReachTheDiskWhenTheLastTogetherEnds) {
    const auto onDisk = [this] {
        // Lets pending writes finish before the file is read. A file that is not there reads as
        // null.
        _runtime->settle();
        return engine::fromJson(
                   engine::readIfPresent(_folder / "data" /
                                         (std::string(DataHandler::recordName) + ".json"))
                       .value_or("null"))
            .value_or(engine::Value());
    };
    const engine::Value before = onDisk();
    {
        // While one of these lives, writes are held back. The end of the inner one writes nothing,
        // as the outer one still holds.
        const DataHandler::Together outer = progress().together();
        {
            const DataHandler::Together inner = progress().together();
            progress().update_bgSoundState(musicOffState);
            completeCourse(0);
        }
        EXPECT_EQ(onDisk(), before) << "an outer one still lives";
    }
    const engine::Value after = onDisk();
    EXPECT_EQ(after["bgSoundState"], engine::Value(musicOffState));
    EXPECT_EQ(after["openCourseArr"][0], engine::fromJson("[true,true]"));
    EXPECT_EQ(after["newReward"], true);

    progress().update_bgSoundState(musicOnState);
    EXPECT_EQ(onDisk()["bgSoundState"], engine::Value(musicOnState)) << "at once again";
}

TEST_F(ProgressTest, TheScheduleHasOneSlotWhichOnlyAClosedCourseTakes) {
    completeCourse(0);
    // Course 3 takes the slot from course 1. Completing 5 leaves the slot alone, as 6 is already
    // open, and so does completing 14, which has no course after it.
    completeCourse(2);
    progress().openCourseLockHandler(6);
    completeCourse(5);
    completeCourse(14);
    // Makes the waiting course due without moving the clock, so 3 opens while 1 has lost its turn.
    progress().update_courseLockState(openAtOnceState);
    EXPECT_TRUE(openedAfterCheck(3));
    EXPECT_FALSE(openedAfterCheck(1));
    EXPECT_TRUE(openedAfterCheck(0)) << "completing it opened it";
}

TEST_F(ProgressTest, ASecondStoreIsRefused) {
    EXPECT_THAT([] { DataHandler second; },
                testing::ThrowsMessage<std::logic_error>("qes said: not allow constructor!"));
    // The refused one must not have taken the place of the store that was there before.
    EXPECT_EQ(&progress(), &*_store);
}

} // namespace
