#pragma once

#include <string>

namespace engine {

// The folder "content" beside the running program, or else `installed`, a path from the folder
// above the program's.
std::string defaultContentFolder(const std::string& installed);

// The file that `name` means in a content folder. Throws for a name that leads out of it.
std::string contentFile(const std::string& folder, const std::string& name);

// Throws if it cannot be read.
std::string readFile(const std::string& file);

} // namespace engine
