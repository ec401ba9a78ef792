#include "reward/RewardModule.h"

namespace reward {

void RewardModule::initGuideScene() {}

void RewardModule::leaveFun() {}

} // namespace reward
