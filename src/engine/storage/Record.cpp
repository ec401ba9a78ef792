#include "engine/storage/Record.h"

#include "engine/core/Errors.h"
#include "engine/storage/Files.h"
#include "engine/storage/ValueJson.h"

namespace engine {

Record::Record(std::string file, bool kept) : Value(Map()), _file(std::move(file)), _kept(kept) {
    if (_file.empty()) {
        return;
    }
    if (_kept) {
        removeDrafts(_file);
    }
    try {
        read();
    } catch (const std::system_error& error) {
        // The file may hold months of progress, which an empty record must not replace.
        _mayReplaceFile = false;
        reportFault(_file + ": cannot be read: " + error.code().message());
    }
}

void Record::read() {
    const auto text = readIfPresent(_file);
    if (!text) {
        return;
    }
    if (auto value = fromJson(*text); value && value->isMap()) {
        Value::operator=(std::move(*value));
    } else if (!_kept) {
        reportFault(_file + ": is damaged");
    } else {
        reportFault(_file + ": is damaged, and is kept as " + moveAside(_file).string());
    }
}

void Record::keepMisshapen() {
    if (!_kept) {
        return;
    }
    try {
        reportFault(_file + ": has the wrong shape, and is kept as " + copyAside(_file).string());
    } catch (const std::system_error& error) {
        _mayReplaceFile = false;
        reportFault(_file +
                    ": has the wrong shape, and cannot be copied: " + error.code().message());
    }
}

bool Record::flush() {
    if (!_kept) {
        return true;
    }
    if (!_mayReplaceFile) {
        reportFault(_file + ": is not written, because it could not be read");
        return false;
    }
    try {
        replaceDurably(_file, toJson(*this) + '\n');
        return true;
    } catch (const std::system_error& error) {
        reportFault(_file + ": cannot be written: " + error.code().message());
        return false;
    }
}

} // namespace engine
