#pragma once
// Writes an author's file without risking the one it replaces: the old content is kept beside it
// as FILE.bak, then the new content goes to a temporary file, synced, renamed over FILE.
#include <filesystem>
#include <string_view>

namespace zelvorn_editor {

// Throws EditorError naming the file when the backup or the write fails; FILE keeps its content.
void SaveWithBackup(const std::filesystem::path& file, std::string_view content);

}  // namespace zelvorn_editor
