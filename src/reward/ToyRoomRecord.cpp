#include "reward/ToyRoomRecord.h"

#include "reward/room/Actions.h"

namespace reward {

namespace {

constexpr std::array flagKeys{"newAll", "newStory", "newToy", "newNormal", "newSuper"};
constexpr int neverAnnounced = 100;

const char* keyOf(ToyRoomRecord::Flag flag) {
    return flagKeys.at(static_cast<std::size_t>(flag));
}

void addReservedFlags(engine::Value& fields, const std::string& prefix, int count) {
    for (int number = 1; number <= count; ++number) {
        fields.set(prefix + std::to_string(number), false);
    }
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
    const std::optional<int> course = onGetNewToy(earned);
    set(Flag::newStory, course.has_value());
    set(Flag::newToy, course.has_value());
    if (!course) {
        set(Flag::newNormal, false);
        set(Flag::newSuper, false);
        return;
    }
    set(actionOfCourse(*course).form == Form::Super ? Flag::newSuper : Flag::newNormal, true);
    set(Flag::newAll, true);
    _fields->set("newNum", *course);
    _fields->set("toysArr", engine::Value::listOf(earned));
}

std::optional<int> ToyRoomRecord::onGetNewToy(const Earned& earned) const {
    const Earned known = toysArr();
    for (std::size_t course = earned.size(); course >= 1; --course) {
        if (earned[course - 1] != known[course - 1]) {
            return static_cast<int>(course);
        }
    }
    return std::nullopt;
}

void ToyRoomRecord::reset() {
    *_fields = engine::Value::Map{{"dateArr", engine::Value::List()},
                                  {"newNum", neverAnnounced},
                                  {"toysArr", engine::Value::listOf(Earned{})}};
    for (const char* key : flagKeys) {
        _fields->set(key, false);
    }
    addReservedFlags(*_fields, "normalAction", 12);
    addReservedFlags(*_fields, "superAction", 6);
}

} // namespace reward
