/*
 * Finds the content folder, turns names into paths below it by their text alone, and reads whole
 * files into strings.
 */
#include "engine/content/ContentFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

std::string defaultContentFolder(const std::string& installedPath) {
    std::error_code error;
    // If the link cannot be read, `program` is empty and both candidates become relative to the
    // working directory.
    const fs::path program = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = program.parent_path() / installedPath;
    const fs::path beside = program / "content";
    // The folder beside the program wins if both exist, and is also the answer if neither does.
    return !fs::exists(beside, error) && fs::exists(installed, error) ? installed : beside;
}

std::string contentFile(const std::string& folder, const std::string& name) {
    const fs::path path(name);
    // Whole path parts are compared: "a/../b" is refused, "a..b" is not.
    if (path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end() ||
        name.find('\0') != std::string::npos) {
        throw std::runtime_error("\"" + name + "\" lies outside the content folder");
    }
    return fs::path(folder) / path;
}

std::string readFile(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        throw std::runtime_error(error.message());
    }
    std::string text(size, '\0');
    // Reading fewer bytes than asked also fails, as when the file has shrunk since it was
    // measured.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::runtime_error("cannot be read");
    }
    return text;
}

} // namespace engine
