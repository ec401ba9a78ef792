#pragma once

#include "engine/display/Clip.h"

#include <span>
#include <string_view>
#include <vector>

namespace services {

// What the next screen shows first, drawn on the painting threads while this one is still up, so
// that the frame that shows it finds its pictures drawn: the side frame at a label, and the first
// frame of library symbols as they stand when placed on the stage unmoved. The symbols are held
// until they are dropped, so that the next screen finds their files open.
class DrawnAhead {
public:
    void ask(std::string_view sideFrameLabel, std::span<const char* const> symbols);
    void drop() { _held.clear(); }

private:
    std::vector<engine::ClipPtr> _held;
};

} // namespace services
