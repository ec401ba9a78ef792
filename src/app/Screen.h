#pragma once

#include "engine/core/Geometry.h"

namespace app {

// The stage that every scene is laid out on, and the whole picture, which shows the side frame
// around it.
inline constexpr engine::Rect stageArea{0, 0, 1024, 768};
inline constexpr int pictureWidth = 1364;
inline constexpr int pictureHeight = 768;

// Where an installed copy keeps its content, from the folder above the program's.
inline constexpr const char* installedContent = "share/glyphora/content";

} // namespace app
