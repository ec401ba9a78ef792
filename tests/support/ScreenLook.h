#pragma once

#include <string>
#include <vector>

namespace support {

// What a child could see move on the screen's two layers: each node with its frame, place, size,
// turn and alpha, in the order of the tree.
std::vector<std::string> screenLook();

} // namespace support
