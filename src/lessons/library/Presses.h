#pragma once

#include "services/shell/GetMainClassObject.h"

namespace lessons {

// The library and its cards answer a press, not a tap, and click before they act.
inline engine::Connection onPressWithClick(engine::Node& control, engine::Callback action) {
    return control.onPress([action = std::move(action)] {
        services::accessor().clickSoundHandler();
        action();
    });
}

} // namespace lessons
