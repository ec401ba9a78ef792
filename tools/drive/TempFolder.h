/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace drive {

// A new, empty folder that goes when this does.
class TempFolder {
public:
    TempFolder() {
        // Writes the unique name over the X's in _path itself.
        if (!::mkdtemp(_path.data())) {
            throw std::system_error(errno, std::generic_category(), _path);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, remove_all reports a failure here instead of throwing from a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "glyphora-XXXXXX";
};

} // namespace drive
