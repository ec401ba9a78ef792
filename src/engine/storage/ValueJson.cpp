/*
 * Turns values into JSON text and back by walking the tree recursively, with nlohmann::json as the
 * step between. Reading caps the depth of nesting and turns each failure that is a std::exception
 * into an empty optional.
 */
#include "engine/storage/ValueJson.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr int deepestNesting = 64;

Json written(const Value& value) {
    if (value.isBool()) {
        return value.asBool();
    }
    if (value.isNumber()) {
        // Whole numbers are written without a fraction: 3.0 becomes 3. For 2.5 the integer 2
        // differs, and 1e300 does not fit and falls back to 0, so both are written as doubles.
        const bool whole = static_cast<double>(value.asInt64()) == value.asNumber();
        return whole ? Json(value.asInt64()) : Json(value.asNumber());
    }
    if (value.isText()) {
        return value.asText();
    }
    Json json = value.isList() ? Json::array() : value.isMap() ? Json::object() : Json();
    // asList() and asMap() are empty for other kinds, so at most one of these loops does anything,
    // and a null passes through both unchanged.
    for (const Value& item : value.asList()) {
        json.push_back(written(item));
    }
    for (const auto& [key, member] : value.asMap()) {
        json[key] = written(member);
    }
    return json;
}

// The outermost value has depth 0, so a value inside 64 containers is still read and one inside 65
// throws, which fromJson() catches. Numbers all become doubles, so integers beyond 2^53 may lose
// their last digits.
Value read(const Json& json, int depth) {
    if (depth > deepestNesting) {
        throw std::length_error("nested too deeply");
    }
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) {
            list.push_back(read(item, depth + 1));
        }
        return list;
    }
    if (json.is_object()) {
        Value::Map map;
        for (const auto& [key, member] : json.items()) {
            map.emplace(key, read(member, depth + 1));
        }
        return map;
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        return json.get<double>();
    }
    return json.is_string() ? Value(json.get<std::string>()) : Value();
}

} // namespace

std::string toJson(const Value& value) {
    // Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw
    // on them.
    return written(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> fromJson(std::string_view text) {
    try {
        return read(Json::parse(text), 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
