#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Percent-encodes all but letters, digits and "-._~".
std::string formEncoded(std::string_view text);

// "name=value&name=value", with names and values encoded.
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace engine
