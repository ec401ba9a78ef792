#pragma once

#include <string>

namespace bench {

// A cached backdrop with 30 sprites that move every tick, and then a tick on which nothing moves.
// Answers whether both kept their budgets.
bool measureSprites(const std::string& contentFolder);

} // namespace bench
