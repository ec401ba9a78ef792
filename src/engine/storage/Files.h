#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Careful handling of the user's files. Each of these throws std::system_error when it fails.
namespace engine {

// Nothing if there is no such file.
std::optional<std::string> readIfPresent(const std::filesystem::path& file);

// Whenever this fails or the power goes, the file is either the old one or the new one, whole.
void replaceDurably(const std::filesystem::path& file, std::string_view bytes);

// Removes what replaceDurably() leaves beside the file when the process dies while it writes.
// Never throws.
void removeDrafts(const std::filesystem::path& file);

// Makes the folder if it is missing, and writes and syncs a file in it that nobody sees.
void checkWritable(const std::filesystem::path& folder);

// Gives the file a name that nothing else has, and returns it.
std::filesystem::path moveAside(const std::filesystem::path& file);
// The same, but leaves the file where it is too.
std::filesystem::path copyAside(const std::filesystem::path& file);

} // namespace engine
