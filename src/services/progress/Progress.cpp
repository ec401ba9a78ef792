#include "services/progress/Progress.h"

namespace services {

namespace {

using engine::Value;

// Calls `visit` with the key and the value of every field.
template <typename Self, typename Visitor>
void eachField(Self& progress, Visitor visit) {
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

template <typename T, std::size_t size>
Value encode(const std::array<T, size>& items) {
    Value::List list;
    for (const T& item : items) {
        list.push_back(encode(item));
    }
    return list;
}

void decode(const Value& value, bool& flag) {
    flag = value.asBool();
}

void decode(const Value& value, double& number) {
    number = value.asNumber();
}

void decode(const Value& value, unsigned& number) {
    number = static_cast<unsigned>(value.asInt64());
}

void decode(const Value& value, std::string& text) {
    text = value.asText();
}

void decode(const Value& value, CourseState& course) {
    course = {value[0].asBool(), value[1].asBool()};
}

void decode(const Value& value, PendingOpening& opening) {
    decode(value[0], opening.pending);
    decode(value[1], opening.course);
}

void decode(const Value& value, PartFlags& flags) {
    for (const auto& [type, flag] : value.asMap()) {
        flags.set(type, flag.asBool());
    }
}

template <typename T, std::size_t size>
void decode(const Value& value, std::array<T, size>& items) {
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
    eachField(*this, [&](const char* key, auto& field) {
        auto decoded = field;
        decode(record[key], decoded);
        // Decoding takes anything. The shape was right if nothing was lost or made up.
        if (encode(decoded) == record[key]) {
            field = decoded;
        }
    });
}

Value Progress::toValue() const {
    Value record;
    eachField(*this, [&](const char* key, const auto& field) { record.set(key, encode(field)); });
    return record;
}

} // namespace services
