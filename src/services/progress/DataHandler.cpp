/*
 * Holds the progress in memory and mirrors it into a stored record. The constructor loads and
 * repairs it through searchData(); after that, each update changes the field in _progress and
 * calls store() with that field's key. A live Together delays the flush, not the change itself, so
 * getters see new values at once.
 */
#include "services/progress/DataHandler.h"

#include "engine/host/Host.h"
#include "engine/storage/Records.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <utility>

namespace services {

namespace {

constexpr unsigned courseCount = DataStringType::COURSE_COUNT;

// Takes the first field off a badge key, if it is a number below `limit` and more follows.
std::optional<unsigned> takeIndex(std::string_view& key, unsigned limit) {
    const std::size_t length = key.find('$');
    if (length == std::string_view::npos) {
        return {};
    }
    unsigned index = 0;
    const char* fieldEnd = key.data() + length;
    const auto [end, error] = std::from_chars(key.data(), fieldEnd, index);
    // The field is removed even when it proves unusable, so the next call starts at the following
    // one.
    key.remove_prefix(length + 1);
    // The whole field has to be digits: "3x" stops before fieldEnd, and an empty field gives an
    // error.
    return error == std::errc{} && end == fieldEnd && index < limit ? std::optional(index)
                                                                    : std::nullopt;
}

} // namespace

DataHandler::DataHandler()
    : Singleton("qes said: not allow constructor!"), _record(engine::record(recordName)) {
    searchData();
}

// Every value that can be read is kept, and so is whatever this version does not know. Only when a
// value is replaced is the record as it was found kept beside it.
void DataHandler::searchData() {
    // Set before the reading, so a time text found in the record replaces it and a new record
    // keeps the present time.
    _progress.FirstOpenTimer = get_timeStr();
    _progress.readFrom(_record);
    const engine::Value found = _record;
    const bool replaced = engine::layOver(_record, _progress.toValue());
    // Comes after the first layOver(), so that repairs made here do not count as replaced values.
    // The second layOver() carries them into the record.
    _progress.mend();
    engine::layOver(_record, _progress.toValue());
    if (_record == found) {
        return;
    }
    if (replaced) {
        _record.keepMisshapen();
    }
    _record.flush();
}

// Only the key that was written changes, so that the rest of a record stays as it was found.
void DataHandler::store(const char* key) {
    // The key covers a whole top-level field: opening one course writes all of openCourseArr
    // again.
    engine::layOver(_record.edit(key), _progress.toValue()[key]);
    if (_together > 0) {
        _unsaved = true;
        return;
    }
    _record.flush();
}

DataHandler::Together::~Together() {
    // When several overlap, only the last to end flushes, and only if something was stored
    // meanwhile.
    if (--_store._together == 0 && std::exchange(_store._unsaved, false)) {
        _store._record.flush();
    }
}

std::string DataHandler::get_timeStr() {
    // tm_year counts from 1900 and tm_mon from 0. Numbers are not padded, so five past nine reads
    // 9:5.
    const std::tm time = engine::host().localTime();
    return fmt::format("{}年{}月{}日星期{}时间：{}:{}:{}", time.tm_year + 1900, time.tm_mon + 1,
                       time.tm_mday, time.tm_wday, time.tm_hour, time.tm_min, time.tm_sec);
}

void DataHandler::openCourseLockHandler(unsigned course) {
    if (course < courseCount) {
        _progress.openCourseArr[course].opened = true;
        store("openCourseArr");
    }
}

void DataHandler::openLockHandler(unsigned course) {
    if (course < courseCount) {
        _progress.openCourseArr[course] = {.opened = true, .completed = true};
        store("openCourseArr");
    }
}

void DataHandler::NewOpenArr(bool pending, unsigned course) {
    if (course < courseCount) {
        _progress.recordOpenArr = {pending, course};
        store("recordOpenArr");
    }
}

void DataHandler::recordTimerHandler(double millisecondsSince1970) {
    _progress.recordTimer = millisecondsSince1970;
    store("recordTimer");
}

void DataHandler::bookHelpHandler(unsigned courseNumber, bool seen) {
    // Course number 1 is index 0, so 0 has to be refused before the subtraction, which would wrap
    // around.
    if (courseNumber >= 1 && courseNumber <= courseCount) {
        _progress.bookHelpArr[courseNumber - 1] = seen;
        store("bookHelpArr");
    }
}

void DataHandler::ModuleLockHandler(unsigned course, std::string_view type, bool entered) {
    if (course < courseCount) {
        _progress.ModuleLock[course].set(type, entered);
        store("ModuleLock");
    }
}

void DataHandler::renewBadgeType(std::string_view key, bool earned) {
    // Read before takeIndex() shortens the key. "0$3$read" gives the type "read", then course 0,
    // then word 3; the two calls must keep this order.
    const std::string_view type = key.substr(key.rfind('$') + 1);
    const auto course = takeIndex(key, courseCount);
    const auto word = takeIndex(key, DataStringType::WORDS_PER_COURSE);
    if (course && word) {
        _progress.wordStock[*course][*word].set(type, earned);
        store("wordStock");
    }
}

void DataHandler::update_bgSoundState(unsigned state) {
    _progress.bgSoundState = state;
    store("bgSoundState");
}

void DataHandler::update_courseLockState(unsigned state) {
    _progress.courseLockState = state;
    store("courseLockState");
}

void DataHandler::new_newReward(bool waiting) {
    _progress.newReward = waiting;
    store("newReward");
}

std::string badgeKey(unsigned course, unsigned word, std::string_view type) {
    return fmt::format("{}${}${}", course, word, type);
}

} // namespace services
