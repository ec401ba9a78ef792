#pragma once

#include "services/shell/Interfaces.h"

#include <memory>
#include <string>

namespace games {

// The full class name of a course's game handler.
std::string handlerName(unsigned course);

bool hasGame(std::string_view className);
// Throws for a name that is not in the table.
std::unique_ptr<services::IGameModule> createGame(std::string_view className);

} // namespace games
