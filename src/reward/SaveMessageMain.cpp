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
    onLoadMessage(recordName);
    if (_messageMc.created()) {
        _messageMc.addDate(today());
        return;
    }
    if (engine::Record& stored = engine::record(recordName); stored.size() > 0) {
        stored.keepMisshapen(); // a record that cannot be understood is kept beside the new one
    }
    _messageMc.reset();
    _messageMc.addDate(today());
    onSaveMessage();
}

void SaveMessageMain::onSaveMessage(std::string_view name) {
    engine::Record& stored = engine::record(name);
    stored.set(property, _messageMc.fields());
    stored.flush();
    onLoadMessage(name);
}

void SaveMessageMain::onLoadMessage(std::string_view name) {
    if (engine::Record& stored = engine::record(name); stored.has(property)) {
        _messageMc = ToyRoomRecord(stored.edit(property));
    }
}

} // namespace reward
