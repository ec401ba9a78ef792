#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Careful handling of the user's files. Each of these throws std::system_error when it fails.
namespace engine {

// Nothing if there is no such file.
std::optional<std::string> readIfPresent(const std::filesystem::path& file);

// Whenever this fails or the power goes, the file is either the old one or the new one, whole.
// It is writeDraft() followed by settleDraft().
void replaceDurably(const std::filesystem::path& file, std::string_view bytes);

// Writes the bytes to a new file beside the file, a draft, and returns its name. Nothing is synced,
// so that it is quick. Drafts are named in the order in which they are written.
std::filesystem::path writeDraft(const std::filesystem::path& file, std::string_view bytes);
// Syncs the draft and puts it in the file's place, so that it lasts. A draft that fails is removed.
void settleDraft(const std::filesystem::path& draft, const std::filesystem::path& file);

// Takes up what a process that died left beside the file: the newest of its drafts that `whole`
// finds complete is settled in the file's place, for its bytes were all written; the others, and
// anything else a write left, are removed. Never throws.
void adoptDraft(const std::filesystem::path& file,
                const std::function<bool(std::string_view)>& whole);

// Makes the folder if it is missing, and writes and syncs a file in it that nobody sees.
void checkWritable(const std::filesystem::path& folder);

// Gives the file a name that nothing else has, and returns it.
std::filesystem::path moveAside(const std::filesystem::path& file);
// The same, but leaves the file where it is too.
std::filesystem::path copyAside(const std::filesystem::path& file);

} // namespace engine
