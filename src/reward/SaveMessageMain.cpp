/*
 * Ties a handle to the stored toy-room record: loading mends the record and notes the date, and
 * saving writes it out and then points the handle at what was stored.
 */
#include "reward/SaveMessageMain.h"

#include "engine/host/Host.h"
#include "engine/storage/Records.h"

#include <fmt/core.h>

namespace reward {

namespace {

constexpr const char* property = "myObj";

std::string today() {
    const std::tm time = engine::host().localTime();
    return fmt::format("{}-{}-{}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

} // namespace

void SaveMessageMain::onGetMessage() {
    engine::Record& stored = engine::record(recordName);
    const engine::Value found = stored[property];
    _messageMc = ToyRoomRecord(stored.edit(property));
    const bool replaced = _messageMc.mend();
    const bool whole = stored[property] == found;
    // Added after the comparison, so a new date alone causes no write here; it goes out with the
    // next save.
    _messageMc.addDate(today());
    if (whole) {
        return;
    }
    if (replaced) {
        stored.keepMisshapen(); // the record as it was is kept beside the mended one
    }
    onSaveMessage();
}

void SaveMessageMain::onSaveMessage(std::string_view name) {
    engine::Record& stored = engine::record(name);
    stored.set(property, _messageMc.fields());
    stored.flush();
    // `set` may have replaced the value that `_messageMc` points into, so the handle is bound
    // anew.
    onLoadMessage(name);
}

void SaveMessageMain::onLoadMessage(std::string_view name) {
    if (engine::Record& stored = engine::record(name); stored.has(property)) {
        _messageMc = ToyRoomRecord(stored.edit(property));
    }
}

} // namespace reward
