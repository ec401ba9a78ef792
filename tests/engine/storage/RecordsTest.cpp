#include "engine/storage/Records.h"
#include "drive/TempFolder.h"
#include "engine/core/Errors.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct RecordsTest : testing::Test {
    drive::TempFolder temp;
    fs::path folder = fs::path(temp.path()) / "not" / "yet";
    fs::path file = folder / "progress.json";
    std::optional<Records> records;
    int faults = 0;
    Connection counting = onFault([this] { ++faults; });

    // The record as a new run finds it.
    Record& reopened() {
        records.emplace(folder.string());
        return record("progress");
    }
};

TEST(ValueTest, DataOfTheWrongShapeReadsAsTheFallbackAndIsReshapedByWriting) {
    Value value = Value::Map{{"text", "7"}, {"huge", 1e300}, {"list", Value::List{1, true}}};
    const Value before = value;
    EXPECT_EQ(value["text"].asInt(-1), -1);
    EXPECT_EQ(value["huge"].asInt(-1), -1);
    EXPECT_TRUE(value["list"][1].asBool());
    EXPECT_FALSE(value["list"][0].asBool());
    EXPECT_EQ(value["list"][2]["absent"][0].asText("none"), "none");
    EXPECT_EQ(value, before);

    value.edit("text").edit(1).set("open", true);
    EXPECT_EQ(value["text"], Value(Value::List{Value(), Value::Map{{"open", true}}}));
}

TEST_F(RecordsTest, WhatWasFlushedComesBackInTheNextRun) {
    const Value kept = Value::List{true, -1, 0.1, 1'767'261'600'123, "字\n", Value::Map(), Value()};
    reopened().set("kept", kept);
    EXPECT_TRUE(record("progress").flush());
    record("progress").set("unflushed", 1);

    EXPECT_EQ(reopened()["kept"], kept);
    EXPECT_FALSE(record("progress").has("unflushed"));
    EXPECT_EQ(record("other").size(), 0U);
    EXPECT_EQ(faults, 0);
}

TEST_F(RecordsTest, EveryDamagedFileIsKept) {
    const std::string endless =
        "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> damaged{"{\"cut\": [1, ", "", "[1]", endless};
    for (const std::string& text : damaged) {
        replaceDurably(file, text);
        EXPECT_EQ(reopened().size(), 0U);
        EXPECT_TRUE(record("progress").flush());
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
    fs::create_symlink(file, file);
    reopened().set("course", 2);

    EXPECT_FALSE(record("progress").flush());
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(record("progress")["course"].asInt(), 2);
    EXPECT_EQ(faults, 2);
}

TEST_F(RecordsTest, AWriteThatFailsHalfWayLeavesOnlyTheOldFile) {
    reopened().set("course", 2);
    ASSERT_TRUE(record("progress").flush());
    record("progress").set("course", std::string(2'000'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{1'000'000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = record("progress").flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(reopened()["course"].asInt(), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(RecordsTest, DraftsOfAProcessThatDiedAreRemovedWhenTheRecordIsOpened) {
    reopened().set("course", 2);
    ASSERT_TRUE(record("progress").flush());
    for (const char* name :
         {"progress.json.new-a1B2c3", "progress.json.new-", "other.json.new-x"}) {
        replaceDurably(folder / name, "{\"course\": 3");
    }
    EXPECT_EQ(reopened()["course"].asInt(), 2);
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("progress.json", "other.json.new-x"));
    EXPECT_EQ(faults, 0);
}

TEST_F(RecordsTest, RecordsThatAreNotKeptAreReadButNothingIsWritten) {
    reopened().set("course", 2);
    ASSERT_TRUE(record("progress").flush());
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
    EXPECT_TRUE(record("progress").flush());
    EXPECT_EQ(record("other").size(), 0U);
    EXPECT_EQ(faults, 1) << "the damaged one";
    EXPECT_TRUE(record("new").flush());
    EXPECT_EQ(files(), before);

    records.emplace("", false);
    record("progress").set("course", 3);
    EXPECT_TRUE(record("progress").flush());
    EXPECT_EQ(reopened()["course"].asInt(), 2);
}

TEST_F(RecordsTest, NamesCannotLeaveTheFolder) {
    reopened();
    for (const char* name : {"", "../outside", "/etc/passwd", "a/b"}) {
        EXPECT_THROW(record(name), std::invalid_argument) << name;
    }
}

} // namespace
} // namespace engine
