#pragma once

#include "examination/common/Words.h"
#include "services/shell/Singleton.h"

#include <string_view>

namespace examination {

// Keeps, between runs, which words have ever been tested.
class ShareObjectController : public services::Singleton<ShareObjectController> {
public:
    static constexpr const char* recordName = "appRunHistory_examintion_history";

    // Creates the history if there is none. A stored flag that cannot be read counts as untested.
    WordFlags getTestingHistoty() const;
    // Stores nothing until a history exists.
    void setTestingHistoty(Word word, bool tested = true) const;
    void writeData(std::string_view errorText =
                       "write shareObject failed! Please make sure have enough disk space.") const;

private:
    void store(const WordFlags& history) const;
};

} // namespace examination
