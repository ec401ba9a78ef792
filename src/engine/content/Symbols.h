#pragma once

#include "engine/audio/Sound.h"
#include "engine/display/Clip.h"

#include <string_view>

namespace engine {

// Symbols come from the app's own library or from a file that is loaded. An unknown name throws
// an error that names it.
bool hasSymbol(std::string_view name);
ClipPtr createClip(std::string_view symbol);
Sound findSound(std::string_view symbol);

} // namespace engine
