#pragma once

#include "menus/AnimationScene.h"

namespace menus {

// The animation that closes a course. The course counts as completed as soon as it starts.
class ExpandInterfaceHandler : public AnimationScene {
public:
    void loadExpandInterface();
};

} // namespace menus
