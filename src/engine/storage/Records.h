#pragma once

#include "engine/core/Service.h"
#include "engine/storage/Record.h"

namespace engine {

// The records of a run: one JSON file a name, in a folder that is made when it is first needed.
class Records : public Service<Records> {
public:
    // Records that are not kept are read from the folder, if there is one, but nothing is ever
    // written there: they live in memory until the run ends.
    explicit Records(std::string folder, bool kept = true);

    // The one record of this name, read on first use. A name is made of letters, digits, '_' and
    // '-'; any other throws std::invalid_argument.
    Record& named(std::string_view name);

private:
    std::string _folder;
    bool _kept;
    std::map<std::string, Record> _records;
};

inline Record& record(std::string_view name) {
    return Records::current().named(name);
}

} // namespace engine
