#pragma once

#include "engine/storage/Value.h"

#include <optional>

namespace engine {

std::string toJson(const Value& value);
// Nothing for text that is not JSON, or is nested more deeply than any record is.
std::optional<Value> fromJson(std::string_view text);

} // namespace engine
