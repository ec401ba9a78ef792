#pragma once

#include "engine/core/Signal.h"

#include <string_view>

namespace services {

// The shell's listener for the quit events of the three modules. It hears each once an entry.
class EventHandler {
public:
    // `type` is the LOAD_ name of the module that is being entered.
    void initList(std::string_view type);

private:
    engine::Connection _wordQuit;
    engine::Connection _examinationQuit;
    engine::Connection _rewardQuit;
};

} // namespace services
