#pragma once

#include "engine/core/Service.h"
#include "engine/storage/Record.h"

#include <memory>

namespace engine {

// The records of a run: one JSON file a name, in a folder that is made when it is first needed.
// They are written on a thread of their own; what fails is reported at the start of a tick.
class Records : public Service<Records> {
public:
    // Records that are not kept are read from the folder, if there is one, but nothing is ever
    // written there: they live in memory until the run ends.
    explicit Records(std::string folder, bool kept = true);
    // Writes what is still queued first.
    ~Records();

    // The one record of this name, read on first use. A name is made of letters, digits, '_' and
    // '-'; any other throws std::invalid_argument.
    Record& named(std::string_view name);

    // Waits until every record flushed so far is on disk, or has failed and been reported.
    void settle();

private:
    std::string _folder;
    std::unique_ptr<Writer> _writer; // for records that are kept
    std::map<std::string, Record> _records;
    Connection _delivering;
};

inline Record& record(std::string_view name) {
    return Records::current().named(name);
}

} // namespace engine
