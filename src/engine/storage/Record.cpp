#include "engine/storage/Record.h"

#include "engine/core/Errors.h"
#include "engine/storage/Files.h"
#include "engine/storage/ValueJson.h"
#include "engine/storage/Writer.h"

namespace engine {

Record::Record(std::string file, Writer* writer)
    : Value(Map()), _file(std::move(file)), _writer(writer) {
    if (_file.empty()) {
        return;
    }
    if (_writer) {
        // A write that a run which ended at once had not settled is taken up.
        adoptDraft(_file, [](std::string_view text) {
            const auto value = fromJson(text);
            return value && value->isMap();
        });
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
    } else if (!_writer) {
        reportFault(_file + ": is damaged");
    } else {
        reportFault(_file + ": is damaged, and is kept as " + moveAside(_file).string());
    }
}

void Record::keepMisshapen() {
    if (!_writer) {
        return;
    }
    // The copy is of the file as it was last flushed.
    _writer->settle();
    try {
        reportFault(_file + ": has the wrong shape, and is kept as " + copyAside(_file).string());
    } catch (const std::system_error& error) {
        _mayReplaceFile = false;
        reportFault(_file +
                    ": has the wrong shape, and cannot be copied: " + error.code().message());
    }
}

void Record::flush(Callback onFailure) {
    if (!_writer) {
        return;
    }
    if (!_mayReplaceFile) {
        reportFault(_file + ": is not written, because it could not be read");
        if (onFailure) {
            onFailure();
        }
        return;
    }
    _writer->write(_file, toJson(*this) + '\n', std::move(onFailure));
}

} // namespace engine
