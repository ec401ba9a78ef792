#pragma once

#include "reward/ToyRoomRecord.h"

namespace reward {

// A handle on the toy-room record. Once loaded, all handles share one record in memory.
class SaveMessageMain {
    engine::Value _unstored; // the empty record that a handle has until its first load

public:
    static constexpr const char* recordName = "ToysGameI";

    SaveMessageMain() = default;
    SaveMessageMain(const SaveMessageMain&) = delete;
    SaveMessageMain& operator=(const SaveMessageMain&) = delete;

    // Loads the record, creating it on first use, and notes today's date in it.
    void onGetMessage();
    // Writes the whole record at once.
    void onSaveMessage(std::string_view name = recordName);
    // Keeps the present record if none is stored under that name.
    void onLoadMessage(std::string_view name);

    ToyRoomRecord _messageMc{_unstored};
};

} // namespace reward
