/*
 * Writes a child's three record files with one value damaged, runs the app on them twice and
 * checks that only what could not be read has changed. Each entry of the damage table holds two
 * edits: one spoils the record before it is written, the other turns the spoiled record into the
 * one expected afterwards. The first run has to mend the file; the second shows that the mended
 * file is read without a fault. Where a value is replaced, the damaged file must also survive
 * beside the new one, unchanged.
 */
#include "engine/storage/Files.h"
#include "engine/storage/ValueJson.h"
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/RewardPlayer.h"

#include <fmt/format.h>

namespace engine {
// GoogleTest finds this by the argument's namespace, so it has to stand in engine; a failed
// comparison then prints the records as JSON.
void PrintTo(const Value& value, std::ostream* out) {
    *out << toJson(value);
}
} // namespace engine

namespace {

namespace fs = std::filesystem;
using engine::Value;

constexpr const char* progressFile = "QuillmereCoursTest55555Data.json";
constexpr const char* historyFile = "appRunHistory_examintion_history.json";
constexpr const char* toysFile = "ToysGameI.json";

Value flags(bool all) {
    return Value::Map{{"read", all}, {"game", all}, {"book", all}};
}

// Calls make with each index from 0 to count - 1, so course 1 has index 0 in the lists below.
template <typename Make>
Value listOf(std::size_t count, Make make) {
    Value::List list;
    for (std::size_t index = 0; index < count; ++index) {
        list.push_back(make(index));
    }
    return list;
}

// The records of a child who has finished the first course, begun the second and third, and has
// been tested on the first course's words. Each holds a field of a newer version too.
std::map<std::string, Value> played() {
    Value progress = Value::Map{
        {"openCourseArr", listOf(15,
                                 [](std::size_t course) {
                                     // Opened, then completed: the first course gives true and
                                     // true, the second true and false, the others false twice.
                                     return Value::List{course < 2, course == 0};
                                 })},
        {"bookHelpArr", listOf(15, [](std::size_t course) { return course == 0; })},
        {"recordOpenArr", Value::List{false, 0}},
        {"recordTimer", -1},
        {"courseLockState", 1},
        {"bgSoundState", 2},
        {"ModuleLock", listOf(15, [](std::size_t course) { return flags(course == 0); })},
        {"wordStock", listOf(15,
                             [](std::size_t course) {
                                 return listOf(8, [course](std::size_t word) {
                                     Value badges = flags(course == 0);
                                     // The first course has all its badges. The second has "read"
                                     // for its first four words and the third only for the word at
                                     // index 5, so a badge that moves to another place shows up.
                                     badges.set("read", course == 0 || (course == 1 && word < 4) ||
                                                            (course == 2 && word == 5));
                                     return badges;
                                 });
                             })},
        {"newReward", false},
        {"FirstOpenTimer", "2025年12月1日星期1时间：9:0:0"},
        {"future", Value::Map{{"stars", 3}}}};
    Value history = Value::Map{
        {"__testingHistory", listOf(15,
                                    [](std::size_t course) {
                                        return listOf(8, [course](auto) { return course == 0; });
                                    })},
        {"future", 1}};
    Value toys = Value::Map{{"dateArr", Value::List{"2025-12-1"}},
                            {"newNum", 1},
                            {"toysArr", listOf(15, [](std::size_t course) { return course == 0; })},
                            {"future", 2}};
    for (const char* flag : {"newAll", "newStory", "newToy", "newNormal", "newSuper"}) {
        toys.set(flag, false);
    }
    for (int number = 1; number <= 12; ++number) {
        toys.set(fmt::format("normalAction{}", number), false);
    }
    for (int number = 1; number <= 6; ++number) {
        toys.set(fmt::format("superAction{}", number), false);
    }
    // The toy record lies one level deeper, under "myObj", so edits to it have to go through that
    // key.
    return {
        {progressFile, progress}, {historyFile, history}, {toysFile, Value::Map{{"myObj", toys}}}};
}

// Returns a shortened copy and leaves the list as it was. The list must not be empty, as end() - 1
// would then point before its beginning.
Value withoutLast(const Value& list) {
    const Value::List& items = list.asList();
    return Value::List(items.begin(), items.end() - 1);
}

struct Damage {
    const char* what;
    const char* file;
    std::function<void(Value&)> damage;
    // What the app makes of it: the default where a value cannot be read.
    std::function<void(Value&)> mend;
    bool keptAside; // whether a value that was there is replaced

    // Lets GoogleTest name the parameter by its description; the functions in it have no readable
    // form.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }
};

// A value of the wrong type is replaced by its default, and the damaged file is kept. Missing
// values are only filled in, and unknown fields stay, so nothing is lost and no copy is made. The
// badge at course index 2, word index 5 is true in the undamaged record, so its turning false
// shows the default and not a value that was kept.
const std::vector<Damage> damages{
    {"a badge written as text", progressFile,
     [](Value& r) { r.edit("wordStock").edit(2).edit(5).set("read", "true"); },
     [](Value& r) { r.edit("wordStock").edit(2).edit(5).set("read", false); }, true},
    {"a row of seven words", progressFile,
     [](Value& r) { r.edit("wordStock").set(0, withoutLast(r["wordStock"][0])); },
     [](Value& r) { r.edit("wordStock").edit(0).set(7, flags(false)); }, false},
    {"an extra field in one part entry", progressFile,
     [](Value& r) { r.edit("ModuleLock").edit(4).set("seen", true); }, [](Value&) {}, false},
    {"a short list of courses", progressFile,
     [](Value& r) {
         r.set("openCourseArr", Value::List{Value::List{true, true}});
     },
     [](Value& r) {
         // The one row that was there is kept as true and true; the 14 missing ones are filled in
         // as false and false.
         r.set("openCourseArr", listOf(15, [](std::size_t course) {
                   return Value::List{course == 0, course == 0};
               }));
     },
     false},
    {"a misshapen list of courses", progressFile,
     [](Value& r) {
         r.set("openCourseArr", Value::Map{{"0", Value::List{true, true}}});
     },
     // The first course opens again.
     [](Value& r) {
         r.set("openCourseArr", listOf(15, [](std::size_t course) {
                   return Value::List{course == 0, false};
               }));
     },
     true},
    {"no list of courses", progressFile, [](Value& r) { r.erase("openCourseArr"); },
     [](Value& r) {
         // With no list to read, completion is lost too: the first course is open again but not
         // completed, unlike in the short list above.
         r.set("openCourseArr", listOf(15, [](std::size_t course) {
                   return Value::List{course == 0, false};
               }));
     },
     false},
    {"a tested word written as text", historyFile,
     [](Value& r) { r.edit("__testingHistory").edit(0).set(3, "yes"); },
     [](Value& r) { r.edit("__testingHistory").edit(0).set(3, false); }, true},
    {"a short row of tested words", historyFile,
     [](Value& r) { r.edit("__testingHistory").set(0, withoutLast(r["__testingHistory"][0])); },
     [](Value& r) { r.edit("__testingHistory").edit(0).set(7, false); }, false},
    {"a mark written as text", toysFile, [](Value& r) { r.edit("myObj").set("newStory", "yes"); },
     [](Value& r) { r.edit("myObj").set("newStory", false); }, true},
    {"a short list of toys", toysFile,
     [](Value& r) { r.edit("myObj").set("toysArr", Value::List{true}); },
     [](Value& r) { r = played()[toysFile]; }, false},
    {"a toy record without dates", toysFile, [](Value& r) { r.edit("myObj").erase("dateArr"); },
     [](Value&) {}, false},
};

// One run of the app on the data folder.
struct AppRun : support::AppTest {
    // A fixture used as a plain object, so that one test can start the app twice on the same
    // folder. It needs a TestBody to be concrete, and the using declarations let the test reach
    // the app and call TearDown, which GoogleTest does not do for an object made by hand.
    explicit AppRun(const std::string& data) : AppTest({.dataFolder = data}) {}
    void TestBody() override {}
    using AppTest::app;
    using AppTest::TearDown;

    // The course menu, the reward room and the word test's selection: each reads its record.
    void visit() {
        goToCourseMenu();
        support::RewardPlayer room(app);
        room.enter();
        room.dismissPanel();
        room.leave();
        openWordTest();
        waitForScene(services::ModuleEvent::CURRENT_EXAMINATION_MODULE);
        app.runtime().settle();
    }
};

class KeptRecordsTest : public testing::TestWithParam<Damage> {
protected:
    // The records as the visit left them; the toy-room record without its dates, which every
    // visit adds to.
    std::map<std::string, Value> stored() const {
        std::map<std::string, Value> records;
        for (const auto& [name, value] : played()) {
            // value() fails the test where a file is absent or does not hold JSON.
            records[name] = engine::fromJson(engine::readIfPresent(_data / name).value()).value();
        }
        records[toysFile].edit("myObj").erase("dateArr");
        return records;
    }

    // Must stay above _data, which is initialised from it: members are built in the order of their
    // declaration.
    drive::TempFolder _folder;
    fs::path _data = _folder.path();
};

TEST_P(KeptRecordsTest, EveryValueThatCanBeReadIsKept) {
    const Damage& damage = GetParam();
    std::map<std::string, Value> expected = played();
    for (auto& [name, value] : expected) {
        if (name == damage.file) {
            damage.damage(value);
        }
        // All three files are written, so that damage to one can be seen to leave the others
        // alone.
        engine::replaceDurably(_data / name, engine::toJson(value));
    }
    // Taken between the two edits: this is the text that went to disk, to be compared with the
    // copy kept aside. From the next line on, the map holds what the app should have made of it.
    const std::string damaged = engine::toJson(expected[damage.file]);
    damage.mend(expected[damage.file]);
    expected[toysFile].edit("myObj").erase("dateArr");

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        AppRun test(_data);
        test.visit();
        EXPECT_EQ(stored(), expected);
        const auto faults = test.app.takeFaults();
        // Only the first run meets the damage. A fault in the second would mean that the mended
        // file was not stored, or cannot be read.
        if (damage.keptAside && run == 1) {
            EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("kept as")));
        } else {
            EXPECT_THAT(faults, testing::IsEmpty());
        }
        test.TearDown();
    }
    // The first copy has the number 1. For damage that is only filled in, no such file may exist.
    const auto aside = engine::readIfPresent(_data / (std::string(damage.file) + ".damaged-1"));
    EXPECT_EQ(aside.has_value(), damage.keptAside);
    if (aside) {
        EXPECT_EQ(*aside, damaged);
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, KeptRecordsTest, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             // GoogleTest does not allow spaces in test names, so "a row of seven
                             // words" becomes "arowofsevenwords". The descriptions must stay
                             // distinct without their spaces and hold only letters, digits or
                             // underscores.
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
