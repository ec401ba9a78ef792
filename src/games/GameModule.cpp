#include "games/GameModule.h"

namespace games {

void GameModule::initGameAnimation() {}

void GameModule::stopFun() {}

void GameModule::continueFun() {}

void GameModule::leaveFun() {}

} // namespace games
