/*
 * Copies the old content to the backup before touching the file, so a failed read or backup throws
 * while the file is still as it was.
 */
#include "app/editor/SaveWithBackup.h"

#include "app/editor/EditorError.h"
#include "engine/storage/TextFile.h"

namespace zelvorn_editor {

void SaveWithBackup(const std::filesystem::path& file, std::string_view content) {
  std::string error;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    const std::optional<std::string> old = engine::ReadTextFile(file, &error);
    if (!old) throw EditorError(error);
    if (*old == content) return;  // a backup equal to the file would lose the one before
    std::filesystem::path backup = file;
    // Appends to the whole name: "a.json" becomes "a.json.bak", where replace_extension would give
    // "a.bak".
    backup += ".bak";
    if (!engine::WriteTextFile(backup, *old, &error)) throw EditorError(error);
  }
  if (!engine::WriteTextFile(file, content, &error)) throw EditorError(error);
}

}  // namespace zelvorn_editor
