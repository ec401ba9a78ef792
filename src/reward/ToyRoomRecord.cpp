/*
 * Reads and writes the toy-room fields through one pointer into a stored value, so a change is
 * seen by whoever shares that value. Nothing here saves; the caller does that after announce or
 * set. Loading calls mend first, which gives the fields the shapes that the later edits count on.
 */
#include "reward/ToyRoomRecord.h"

#include "reward/room/Actions.h"

namespace reward {

namespace {

// In the order of Flag, because keyOf uses the enum's value as the index.
constexpr std::array flagKeys{"newAll", "newStory", "newToy", "newNormal", "newSuper"};
// Lies outside 1 to courseCount, so newNum reads it as nothing.
constexpr int neverAnnounced = 100;

const char* keyOf(ToyRoomRecord::Flag flag) {
    return flagKeys.at(static_cast<std::size_t>(flag));
}

// The flags that this version reads, and those that it only keeps.
std::vector<std::string> flagNames() {
    std::vector<std::string> names(flagKeys.begin(), flagKeys.end());
    for (int number = 1; number <= 12; ++number) {
        names.push_back("normalAction" + std::to_string(number));
    }
    for (int number = 1; number <= 6; ++number) {
        names.push_back("superAction" + std::to_string(number));
    }
    return names;
}

} // namespace

bool ToyRoomRecord::has(Flag flag) const {
    return fields()[keyOf(flag)].asBool();
}

void ToyRoomRecord::set(Flag flag, bool due) {
    _fields->set(keyOf(flag), due);
}

std::optional<int> ToyRoomRecord::newNum() const {
    const int course = fields()["newNum"].asInt(neverAnnounced);
    return course >= 1 && course <= courseCount ? std::optional(course) : std::nullopt;
}

Earned ToyRoomRecord::toysArr() const {
    Earned earned{};
    for (std::size_t index = 0; index < earned.size(); ++index) {
        earned[index] = fields()["toysArr"][index].asBool();
    }
    return earned;
}

void ToyRoomRecord::announce(const Earned& earned) {
    // Compared before the stored list is overwritten below; afterwards no course would look new.
    const std::optional<int> course = onGetNewToy(earned);
    set(Flag::newStory, course.has_value());
    set(Flag::newToy, course.has_value());
    engine::layOver(_fields->edit("toysArr"), engine::Value::listOf(earned));
    // newAll and newNum stay as they are, so a reward window that was not closed yet still comes
    // up.
    if (!course) {
        set(Flag::newNormal, false);
        set(Flag::newSuper, false);
        return;
    }
    set(actionOfCourse(*course).form == Form::Super ? Flag::newSuper : Flag::newNormal, true);
    set(Flag::newAll, true);
    _fields->set("newNum", *course);
}

// A toy that was taken away, because the progress store lost it, is not new.
std::optional<int> ToyRoomRecord::onGetNewToy(const Earned& earned) const {
    const Earned known = toysArr();
    // Counts down, so the highest new course wins: with 2 and 5 both new the answer is 5. Course 2
    // then enters the stored list without an announcement of its own.
    for (std::size_t course = earned.size(); course >= 1; --course) {
        if (earned[course - 1] && !known[course - 1]) {
            return static_cast<int>(course);
        }
    }
    return std::nullopt;
}

bool ToyRoomRecord::mend() {
    const engine::Value& found = fields();
    const engine::Value& dates = found["dateArr"];
    const engine::Value& course = found["newNum"];
    // A fraction such as 2.5 equals no integer, so it counts as unreadable and becomes
    // neverAnnounced.
    const bool whole = course.isNumber() && course.asNumber() == course.asInt(-1);
    engine::Value::Map understood{{"dateArr", dates.isList() ? dates : engine::Value::List()},
                                  {"newNum", whole ? course.asInt() : neverAnnounced},
                                  {"toysArr", engine::Value::listOf(toysArr())}};
    for (const std::string& name : flagNames()) {
        understood.emplace(name, found[name].asBool());
    }
    return engine::layOver(*_fields, understood);
}

} // namespace reward
