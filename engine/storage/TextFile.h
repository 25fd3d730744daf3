#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole content of a text file, bytes as they are; nullopt when the file is missing or
// cannot be read, and then error (when given) says which, naming the file.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error = nullptr);

// Replaces the file's content atomically: readers see the old or the new content, never a
// mix, even after a crash. The new content goes to a temporary file in the same folder,
// synced, then renamed over the target. False with error (when given) on failure, and the
// old content stays.
bool WriteTextFile(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

// Removes the temporary files WriteTextFile left beside `file` when a process was killed while
// writing it: those named after a process that no longer runs. Writes still under way in other
// processes, and in this one, are left alone.
void RemoveAbandonedTemporaries(const std::filesystem::path& file);

}  // namespace engine
