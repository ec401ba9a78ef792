#pragma once

#include "engine/display/Node.h"

namespace games::course1 {

// The one item that the remote's keys act on, and its glow.
class KeyFocus {
public:
    // The value is the glow's strength and quality.
    enum class Light { None = 0, Flow = 6, Key = 8 };

    void moveTo(engine::Node& item, Light light);
    engine::Node& item() const { return *_miBtnMc; }

private:
    engine::NodePtr _miBtnMc;
};

} // namespace games::course1
