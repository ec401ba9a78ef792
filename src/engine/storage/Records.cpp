#include "engine/storage/Records.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool isNameCharacter(unsigned char character) {
    return std::isalnum(character) != 0 || character == '_' || character == '-';
}

} // namespace

Records::Records(std::string folder, bool kept) : _folder(std::move(folder)), _kept(kept) {
    if (_folder.empty() && _kept) {
        _folder = ".";
    }
}

Record& Records::named(std::string_view name) {
    const std::string key(name);
    if (name.empty() || !std::ranges::all_of(name, isNameCharacter)) {
        throw std::invalid_argument("\"" + key + "\" is not a name for a record");
    }
    const std::string file = _folder.empty() ? "" : _folder + "/" + key + ".json";
    return _records.try_emplace(key, file, _kept).first->second;
}

} // namespace engine
