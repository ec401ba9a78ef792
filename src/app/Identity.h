#pragma once

#include <string_view>

namespace app {

// Made by the build from the project's version and packaging/glyphora.svg.
extern const std::string_view version;
// The icon, an SVG document.
extern const std::string_view icon;

} // namespace app
