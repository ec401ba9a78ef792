#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What a record holds: nothing, a flag, a number, a text, a list or a map.
//
// Reading never fails and never changes anything, whatever shape the data has:
//     value["courses"][3]["open"].asBool()
// Writing makes the shape that it needs:
//     value.edit("courses").edit(3).set("open", true)
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value() = default;
    template <std::same_as<bool> Flag>
    Value(Flag flag) : _data(flag) {}
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : _data(static_cast<double>(number)) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(List list) : _data(std::move(list)) {}
    Value(Map map) : _data(std::move(map)) {}

    // A list of the items of any range.
    template <typename Range>
    static Value listOf(const Range& range) {
        return List(std::begin(range), std::end(range));
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool isBool() const { return std::holds_alternative<bool>(_data); }
    bool isNumber() const { return std::holds_alternative<double>(_data); }
    bool isText() const { return std::holds_alternative<std::string>(_data); }
    bool isList() const { return std::holds_alternative<List>(_data); }
    bool isMap() const { return std::holds_alternative<Map>(_data); }

    // Each gives its fallback for a value of another kind, or for a number that does not fit.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    std::string asText(std::string fallback = {}) const;
    // Empty for a value of another kind.
    const List& asList() const;
    const Map& asMap() const;

    // Null where there is no such member or item.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    // Of a list or a map; otherwise 0.
    std::size_t size() const { return asList().size() + asMap().size(); }

    // The member or item itself. A value of another kind first becomes an empty map or list, and a
    // short list is filled up with nulls.
    Value& edit(std::string_view key);
    Value& edit(std::size_t index);
    void set(std::string_view key, Value value) { edit(key) = std::move(value); }
    void set(std::size_t index, Value value) { edit(index) = std::move(value); }
    void push(Value value) { set(asList().size(), std::move(value)); }
    void erase(std::string_view key);

    bool operator==(const Value& other) const { return _data == other._data; }

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> _data;
};

// Lays what a reader understood over what it found: a map or list that both have keeps the members
// and items that `understood` lacks, such as the fields of a newer version; anything else becomes
// `understood`'s. Answers whether a value that was there is replaced by another.
bool layOver(Value& found, const Value& understood);

} // namespace engine
