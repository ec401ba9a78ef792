/*
 * Reads and edits a tree of loosely typed values. Reading falls back to a default or to a shared
 * empty value when the kind is wrong, so lookups can be chained through data of any shape, while
 * edit() changes the kind of a value to the one it needs. layOver() merges two such trees through
 * those same edits.
 */
#include "engine/storage/Value.h"

#include <limits>

namespace engine {

namespace {

const Value null;

// Cuts the fraction off, and gives the fallback for what does not fit. The upper bound is -lowest,
// a power of two that a double holds exactly, whereas the largest 64-bit integer would be rounded
// up. For int, 2147483647.5 is below 2147483648 and gives 2147483647, while 2147483648 gives the
// fallback. NaN fails both comparisons.
template <typename Integer>
Integer truncated(const Value& value, Integer fallback) {
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double number = value.asNumber();
    const bool fits = value.isNumber() && number >= lowest && number < -lowest;
    return fits ? static_cast<Integer>(number) : fallback;
}

} // namespace

bool Value::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(_data) : fallback;
}

double Value::asNumber(double fallback) const {
    return isNumber() ? std::get<double>(_data) : fallback;
}

int Value::asInt(int fallback) const {
    return truncated(*this, fallback);
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    return truncated(*this, fallback);
}

std::string Value::asText(std::string fallback) const {
    if (isText()) {
        return std::get<std::string>(_data);
    }
    return fallback;
}

const Value::List& Value::asList() const {
    static const List empty;
    return isList() ? std::get<List>(_data) : empty;
}

const Value::Map& Value::asMap() const {
    static const Map empty;
    return isMap() ? std::get<Map>(_data) : empty;
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = asMap().find(key);
    return found == asMap().end() ? null : found->second;
}

const Value& Value::operator[](std::size_t index) const {
    return index < asList().size() ? asList()[index] : null;
}

Value& Value::edit(std::string_view key) {
    // emplace() discards a value of another kind, so editing a text by key loses the text.
    Map& map = isMap() ? std::get<Map>(_data) : _data.emplace<Map>();
    return map[std::string(key)];
}

Value& Value::edit(std::size_t index) {
    List& list = isList() ? std::get<List>(_data) : _data.emplace<List>();
    if (index >= list.size()) {
        list.resize(index + 1);
    }
    return list.at(index);
}

void Value::erase(std::string_view key) {
    if (isMap()) {
        std::get<Map>(_data).erase(std::string(key));
    }
}

bool layOver(Value& found, const Value& understood) {
    if (found.isMap() && understood.isMap()) {
        bool replaced = false;
        for (const auto& [key, member] : understood.asMap()) {
            // The |= evaluates its right side even when replaced is already true, so the members
            // that follow are still laid over.
            replaced |= layOver(found.edit(key), member);
        }
        return replaced;
    }
    if (found.isList() && understood.isList()) {
        bool replaced = false;
        for (std::size_t index = 0; index < understood.size(); ++index) {
            replaced |= layOver(found.edit(index), understood[index]);
        }
        return replaced;
    }
    // Filling a null does not count as a replacement. Laying {a: 1, b: 2} over {a: 1, c: 3} gives
    // {a: 1, b: 2, c: 3} and answers false; over {a: 5} it answers true.
    const bool replaced = !found.isNull() && found != understood;
    found = understood;
    return replaced;
}

} // namespace engine
