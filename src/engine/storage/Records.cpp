#include "engine/storage/Records.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool isNameCharacter(unsigned char character) {
    return std::isalnum(character) != 0 || character == '_' || character == '-';
}

} // namespace

Records::Records(std::string folder) : _folder(folder.empty() ? "." : std::move(folder)) {}

Record& Records::named(std::string_view name) {
    const std::string key(name);
    if (name.empty() || !std::ranges::all_of(name, isNameCharacter)) {
        throw std::invalid_argument("\"" + key + "\" is not a name for a record");
    }
    return _records.try_emplace(key, _folder + "/" + key + ".json").first->second;
}

} // namespace engine
