/*
 * Hands out one Record per name and builds its file path from the folder. Records that are kept
 * share one Writer, whose failures are delivered in the Loads step of the clock if a clock exists
 * at construction, or in settle().
 */
#include "engine/storage/Records.h"

#include "engine/core/Clock.h"
#include "engine/storage/Writer.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool isNameCharacter(unsigned char character) {
    return std::isalnum(character) != 0 || character == '_' || character == '-';
}

} // namespace

Records::Records(std::string folder, bool kept) : _folder(std::move(folder)) {
    if (!kept) {
        return;
    }
    // An empty folder stands for the working directory here, so only records that are not kept can
    // end up without a file in named().
    if (_folder.empty()) {
        _folder = ".";
    }
    _writer = std::make_unique<Writer>();
    if (Clock::exists()) {
        _delivering = Clock::current().step(Step::Loads).connect([this] { _writer->deliver(); });
    }
}

Records::~Records() = default;

Record& Records::named(std::string_view name) {
    const std::string key(name);
    if (name.empty() || !std::ranges::all_of(name, isNameCharacter)) {
        throw std::invalid_argument("\"" + key + "\" is not a name for a record");
    }
    const std::string file = _folder.empty() ? "" : _folder + "/" + key + ".json";
    // A Record is built, and so reads its file, only when the name is new. The map never moves its
    // nodes, so the reference stays good while other names are added.
    return _records.try_emplace(key, file, _writer.get()).first->second;
}

void Records::settle() {
    if (_writer) {
        _writer->settle();
    }
}

} // namespace engine
