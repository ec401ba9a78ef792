#pragma once

#include "engine/display/Definition.h"

#include <map>
#include <string>

namespace engine {

// A scene file, read and checked. docs/scene-format.md describes the format.
struct SceneFile {
    DefinitionPtr root;
    std::map<std::string, DefinitionPtr, std::less<>> symbols;
    std::size_t bytes = 0;
};

// Throws an error that says what is wrong. The files that it names are looked for in `folder`.
SceneFile parseScene(const std::string& text, const std::string& folder);

} // namespace engine
