/*
 * Runs the stored records and the queued file writer beneath them against real files in a
 * temporary folder. The record tests stand in for one program run after another by rebuilding the
 * store, then check what was read back, which files remain and how many faults were reported. The
 * writer tests replace the last step, turning a draft into the file, with a disk that blocks until
 * released, so that the queue's contents are known when the test looks. Failures of queued writes
 * are expected back on the test's own thread.
 */
#include "engine/storage/Records.h"
#include "drive/TempFolder.h"
#include "engine/core/Errors.h"
#include "engine/storage/Files.h"
#include "engine/storage/Writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct RecordsTest : testing::Test {
    drive::TempFolder temp;
    // Two levels that the fixture does not create, so the first write has to make them.
    fs::path folder = fs::path(temp.path()) / "not" / "yet";
    fs::path file = folder / "progress.json";
    std::optional<Records> records;
    int faults = 0;
    // Declared last and so destroyed first, before the count that its handler changes and before
    // the records.
    Connection counting = onFault([this] { ++faults; });

    // The record as a new run finds it.
    Record& reopened() {
        // emplace destroys the old store before building the new one, so two never share the
        // folder. A flush that is still queued has to survive this change.
        records.emplace(folder.string());
        return record("progress");
    }
};

TEST(ValueTest, DataOfTheWrongShapeReadsAsTheFallbackAndIsReshapedByWriting) {
    // Text is not parsed as a number, and 1e300 does not fit an integer, so both give the
    // fallback.
    Value value = Value::Map{{"text", "7"}, {"huge", 1e300}, {"list", Value::List{1, true}}};
    const Value before = value;
    EXPECT_EQ(value["text"].asInt(-1), -1);
    EXPECT_EQ(value["huge"].asInt(-1), -1);
    EXPECT_TRUE(value["list"][1].asBool());
    EXPECT_FALSE(value["list"][0].asBool());
    EXPECT_EQ(value["list"][2]["absent"][0].asText("none"), "none");
    // Reading past the end or under an absent name must not insert anything, as std::map's own
    // brackets would.
    EXPECT_EQ(value, before);

    // The text "7" gives way to a list. Index 1 does not exist yet, so index 0 is filled with an
    // empty value and the map goes second.
    value.edit("text").edit(1).set("open", true);
    EXPECT_EQ(value["text"], Value(Value::List{Value(), Value::Map{{"open", true}}}));
}

TEST_F(RecordsTest, WhatWasFlushedComesBackInTheNextRun) {
    const Value kept = Value::List{true, -1, 0.1, 1'767'261'600'123, "字\n", Value::Map(), Value()};
    reopened().set("kept", kept);
    record("progress").flush();
    record("progress").set("unflushed", 1);

    EXPECT_EQ(reopened()["kept"], kept);
    EXPECT_FALSE(record("progress").has("unflushed"));
    EXPECT_EQ(record("other").size(), 0U);
    EXPECT_EQ(faults, 0);
}

TEST_F(RecordsTest, EveryDamagedFileIsKept) {
    // Well formed, but nested 100,000 deep: it has to be refused as damaged and not exhaust the
    // stack of a parser that recurses per level.
    const std::string endless =
        "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> damaged{"{\"cut\": [1, ", "", "[1]", endless};
    for (const std::string& text : damaged) {
        replaceDurably(file, text);
        EXPECT_EQ(reopened().size(), 0U);
        record("progress").flush();
        // Without this wait a queued write could land on top of the next round's damaged text.
        records->settle();
    }
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_EQ(readIfPresent(file.string() + ".damaged-" + std::to_string(index + 1)),
                  damaged[index]);
    }
    EXPECT_EQ(faults, 4);
}

TEST_F(RecordsTest, AFileThatCannotBeReadIsNotReplaced) {
    // A link to itself, because permissions do not stop root.
    fs::create_directories(folder);
    // The name exists but opening it fails, which has to be told apart from a file that is absent.
    fs::create_symlink(file, file);
    reopened().set("course", 2);

    bool failed = false;
    record("progress").flush([&] { failed = true; });
    EXPECT_TRUE(failed) << "at once";
    records->settle();
    // A rename over the link would succeed and leave an ordinary file, so the surviving link shows
    // that nothing was replaced.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(record("progress")["course"].asInt(), 2);
    EXPECT_EQ(faults, 2);
}

TEST_F(RecordsTest, AWriteThatFailsHalfWayLeavesOnlyTheOldFileAndIsReportedOnThisThread) {
    reopened().set("course", 2);
    record("progress").flush();
    record("progress").set("course", std::string(2'000'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops, to half the size of the text; keeping the hard one lets the usual
    // limit be restored without privileges.
    const rlimit fullDisk{1'000'000, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past the limit return an
    // error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    std::vector<std::thread::id> failedOn;
    record("progress").flush([&] { failedOn.push_back(std::this_thread::get_id()); });
    records->settle();
    // The limit covers the whole process, so it is lifted before anything else is written, and
    // before the signal gets its old handler back.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(failedOn, testing::ElementsAre(std::this_thread::get_id()));
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(reopened()["course"].asInt(), 2);
    // The single entry is progress.json; a half-written draft would be a second.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(RecordsTest, TheNewestWholeDraftOfAProcessThatDiedIsTakenUpAndTheOthersRemoved) {
    reopened().set("course", 2);
    record("progress").flush();
    records->settle();
    // As a run leaves them that ends before its writer settles them, oldest first.
    for (const char* text : {"{\"course\": 3}", "{\"course\": 4}\n", "{\"course\": 5"}) {
        writeDraft(file, text);
    }
    for (const char* name :
         {"progress.json.new-a1B2c3", "progress.json.new-", "other.json.new-x"}) {
        // These hold 9, so taking one up would show in the result. The two that begin with
        // progress.json are removed, while the third belongs to a record that is not opened here.
        replaceDurably(folder / name, "{\"course\": 9}");
    }
    EXPECT_EQ(reopened()["course"].asInt(), 4) << "the newest is cut short";
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("progress.json", "other.json.new-x"));
    EXPECT_EQ(faults, 0);
}

TEST_F(RecordsTest, RecordsThatAreNotKeptAreReadButNothingIsWritten) {
    reopened().set("course", 2);
    record("progress").flush();
    records->settle();
    // An unreadable draft and a damaged file, which a store that keeps its records would clear
    // away or set aside.
    replaceDurably(folder / "progress.json.new-a1B2c3", "{");
    replaceDurably(folder / "other.json", "{");
    const auto files = [this] {
        std::map<std::string, std::optional<std::string>> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            found[entry.path().filename()] = readIfPresent(entry.path());
        }
        return found;
    };
    const auto before = files();

    records.emplace(folder.string(), false);
    EXPECT_EQ(record("progress")["course"].asInt(), 2);
    record("progress").set("course", 3);
    record("progress").keepMisshapen();
    const auto fail = [] { ADD_FAILURE() << "a record that is not kept never fails"; };
    record("progress").flush(fail);
    EXPECT_EQ(record("other").size(), 0U);
    EXPECT_EQ(faults, 1) << "the damaged one";
    record("new").flush(fail);
    records->settle();
    EXPECT_EQ(files(), before);

    records.emplace("", false);
    record("progress").set("course", 3);
    record("progress").flush(fail);
    // This store keeps its records again; 2 shows that neither 3 reached the file.
    EXPECT_EQ(reopened()["course"].asInt(), 2);
}

TEST_F(RecordsTest, NamesCannotLeaveTheFolder) {
    reopened();
    // Joining a path with an absolute one drops the folder altogether. "a/b" would stay beneath it
    // and is refused all the same.
    for (const char* name : {"", "../outside", "/etc/passwd", "a/b"}) {
        EXPECT_THROW(record(name), std::invalid_argument) << name;
    }
}

// A disk on which the first draft waits to settle until it is let go, so that others queue behind
// it. A file named "full" never settles.
class HeldDisk {
public:
    void settle(const fs::path& draft, const fs::path& file) {
        std::unique_lock lock(_mutex);
        _began = true;
        _changed.notify_all();
        // Waiting gives up the mutex, so the test can still call the other methods. Once released,
        // later drafts pass straight through.
        _changed.wait(lock, [this] { return _released; });
        _written.emplace_back(file.filename().string(), readIfPresent(draft).value_or("?"));
        if (file.filename() == "full") {
            // Removed before throwing, so that the failed write leaves no draft in the folder.
            fs::remove(draft);
            throw std::system_error(ENOSPC, std::generic_category());
        }
        settleDraft(draft, file);
    }
    void awaitFirst() {
        std::unique_lock lock(_mutex);
        // The flag stays set, so a draft that began before this call is not missed.
        _changed.wait(lock, [this] { return _began; });
    }
    void release() {
        const std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    std::vector<std::pair<std::string, std::string>> written() {
        const std::lock_guard lock(_mutex);
        return _written;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _began = false;
    bool _released = false;
    std::vector<std::pair<std::string, std::string>> _written;
};

using Written = std::vector<std::pair<std::string, std::string>>;

struct WriterTest : testing::Test {
    drive::TempFolder temp;
    fs::path folder = temp.path();
    HeldDisk disk;
    std::vector<std::string> faults;
    Connection hearing = onFault([this](const std::string& text) { faults.push_back(text); });
    std::vector<std::string> failed;
    // Declared last so that it is destroyed first, while the disk and the lists it reports to
    // still exist. A held draft must be released before that, or before settle(), or the wait
    // never ends.
    std::optional<Writer> writer{
        std::in_place,
        [this](const fs::path& draft, const fs::path& file) { disk.settle(draft, file); }};

    Callback failing(std::string name) {
        // The thread is noted when the callback is made and compared when it runs; the list has no
        // lock and relies on this.
        return [this, name, thread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            failed.push_back(name);
        };
    }
    void write(const char* name, const char* bytes, Callback onFailure = {}) {
        writer->write(folder / name, bytes, std::move(onFailure));
    }
    // The files in the folder, with what they hold.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            found[entry.path().filename()] = readIfPresent(entry.path()).value_or("?");
        }
        return found;
    }
};

TEST_F(WriterTest, WritesLandInOrderAndWhatIsQueuedLastTakesTheNewestBytes) {
    // "1" is held on the disk. "2" waits and is overtaken by "3", as "full" 1 is by 2. When "4"
    // comes, "b" is last in the queue, so "4" gets its own place and does not replace "3".
    write("a", "1", failing("a1"));
    disk.awaitFirst();
    write("a", "2", failing("a2"));
    write("a", "3");
    write("full", "1", failing("full1"));
    write("full", "2", failing("full2"));
    write("b", "1");
    write("a", "4");
    writer->deliver();
    EXPECT_THAT(faults, testing::IsEmpty()) << "nothing has been settled yet";
    disk.release();
    writer->settle();

    EXPECT_EQ(disk.written(),
              (Written{{"a", "1"}, {"a", "3"}, {"full", "2"}, {"b", "1"}, {"a", "4"}}));
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"a", "4"}, {"b", "1"}}))
        << "no draft is left behind";
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_THAT(faults[0], testing::EndsWith("full: cannot be written: No space left on device"));
    // The bytes of "full1" were replaced by those of "full2", so one failed write answers to both
    // callers but raises one fault. "a2" hears nothing, because "3" landed in its place.
    EXPECT_THAT(failed, testing::ElementsAre("full1", "full2"));
}

TEST_F(WriterTest, ADraftThatCannotBeWrittenFailsAtOnce) {
    replaceDurably(folder / "blocked", "a file where a folder should be");
    write("blocked/a", "1", failing("blocked"));
    EXPECT_THAT(failed, testing::ElementsAre("blocked"));
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_THAT(faults[0], testing::HasSubstr("blocked/a: cannot be written: "));
    // Lets a draft that was queued by mistake show up in the list instead of blocking settle().
    disk.release();
    writer->settle();
    EXPECT_THAT(disk.written(), testing::IsEmpty());
}

TEST_F(WriterTest, WhatIsQueuedWhenItEndsIsWrittenAndItsFailuresReported) {
    write("a", "1");
    disk.awaitFirst();
    write("full", "1", failing("full"));
    write("b", "1");
    disk.release();
    // Destroying the writer has to work through the queue first, and a failure in the middle must
    // not stop "b" behind it.
    writer.reset();

    EXPECT_EQ(disk.written(), (Written{{"a", "1"}, {"full", "1"}, {"b", "1"}}));
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"a", "1"}, {"b", "1"}}));
    EXPECT_EQ(faults.size(), 1U);
    EXPECT_THAT(failed, testing::IsEmpty()) << "whoever asked may be gone";
}

} // namespace
} // namespace engine
