#pragma once

#include "services/shell/Interfaces.h"

namespace reward {

// The way into the reward room and out of it.
class RewardModule : public services::IRewardModule {
public:
    void initGuideScene() override;
    void leaveFun() override;
};

} // namespace reward
