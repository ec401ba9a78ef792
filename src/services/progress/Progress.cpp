/*
 * Translates the progress between its C++ fields and a stored value. eachField() pairs every field
 * with its key for both directions, and the overloads of encode() and decode() handle each field
 * by its type. Lists are positional, so the two sides must agree on the order of their elements.
 * mend() then restores the rules that tie fields together.
 */
#include "services/progress/Progress.h"

#include <limits>

namespace services {

namespace {

using engine::Value;

// Calls `visit` with the key and the value of every field.
template <typename Self, typename Visitor>
void eachField(Self& progress, Visitor visit) {
    // These keys are the stored names: after a change to one, values saved under the old name are
    // no longer read.
    visit("openCourseArr", progress.openCourseArr);
    visit("bookHelpArr", progress.bookHelpArr);
    visit("recordOpenArr", progress.recordOpenArr);
    visit("recordTimer", progress.recordTimer);
    visit("courseLockState", progress.courseLockState);
    visit("bgSoundState", progress.bgSoundState);
    visit("ModuleLock", progress.ModuleLock);
    visit("wordStock", progress.wordStock);
    visit("newReward", progress.newReward);
    visit("FirstOpenTimer", progress.FirstOpenTimer);
}

// Takes the plain fields, such as bool, double and text, through their conversion to Value.
Value encode(Value plain) {
    return plain;
}

Value encode(const CourseState& course) {
    return Value::List{course.opened, course.completed};
}

Value encode(const PendingOpening& opening) {
    return Value::List{opening.pending, opening.course};
}

Value encode(const PartFlags& flags) {
    return Value::Map{{DataStringType::WordStock_Badge_Read, flags.read},
                      {DataStringType::WordStock_Badge_Game, flags.game},
                      {DataStringType::WordStock_Badge_Book, flags.book}};
}

// Nested arrays recurse: wordStock becomes a list of courses, each a list of words, each a map of
// three flags. It stands below the other overloads so that its element calls can find them.
template <typename T, std::size_t size>
Value encode(const std::array<T, size>& items) {
    Value::List list;
    for (const T& item : items) {
        list.push_back(encode(item));
    }
    return list;
}

// Each takes over what it can read of the value, and leaves the rest of the field as it was.
void decode(const Value& value, bool& flag) {
    flag = value.asBool(flag);
}

void decode(const Value& value, double& number) {
    number = value.asNumber(number);
}

void decode(const Value& value, unsigned& number) {
    const std::int64_t read = value.asInt64(-1);
    // The fallback of -1 fails the first test, so an unreadable value leaves the number alone. The
    // comparison with asNumber() refuses fractions: 2 does not equal 2.5.
    if (read >= 0 && read <= std::numeric_limits<unsigned>::max() &&
        static_cast<double>(read) == value.asNumber()) {
        number = static_cast<unsigned>(read);
    }
}

void decode(const Value& value, std::string& text) {
    text = value.asText(text);
}

void decode(const Value& value, CourseState& course) {
    decode(value[0], course.opened);
    decode(value[1], course.completed);
}

void decode(const Value& value, PendingOpening& opening) {
    decode(value[0], opening.pending);
    // Read into a copy first, so an index past the last course is dropped while the pending flag
    // is still taken over.
    unsigned course = opening.course;
    decode(value[1], course);
    if (course < DataStringType::COURSE_COUNT) {
        opening.course = course;
    }
}

void decode(const Value& value, PartFlags& flags) {
    decode(value[DataStringType::WordStock_Badge_Read], flags.read);
    decode(value[DataStringType::WordStock_Badge_Game], flags.game);
    decode(value[DataStringType::WordStock_Badge_Book], flags.book);
}

template <typename T, std::size_t size>
void decode(const Value& value, std::array<T, size>& items) {
    // The array sets the length, so surplus elements in the value are ignored.
    for (std::size_t index = 0; index < size; ++index) {
        decode(value[index], items[index]);
    }
}

} // namespace

void PartFlags::set(std::string_view type, bool flag) {
    if (type == DataStringType::WordStock_Badge_Read) {
        read = flag;
    } else if (type == DataStringType::WordStock_Badge_Game) {
        game = flag;
    } else if (type == DataStringType::WordStock_Badge_Book) {
        book = flag;
    }
}

void Progress::readFrom(const Value& record) {
    eachField(*this, [&](const char* key, auto& field) { decode(record[key], field); });
}

void Progress::mend() {
    for (CourseState& course : openCourseArr) {
        // Only ever sets the flag; a course that is open but not completed stays open.
        course.opened |= course.completed;
    }
    // Only a new record waits for the check that opens the first course.
    const bool firstPending = recordOpenArr.pending && recordOpenArr.course == 0;
    // The defaults, pending with course 0, leave the first course as it is. With course 3 pending,
    // or nothing pending, it is opened.
    openCourseArr[0].opened |= !firstPending;
}

Value Progress::toValue() const {
    // Starts empty and receives only the known keys, which is why DataHandler lays the result over
    // its record instead of assigning it.
    Value record;
    eachField(*this, [&](const char* key, const auto& field) { record.set(key, encode(field)); });
    return record;
}

} // namespace services
