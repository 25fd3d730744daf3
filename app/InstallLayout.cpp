/*
 * Finds the game's files by walking up from the running program, afresh on every search.
 * AssetsFolder and SettingsFile take a given path as it is and search only without one, while
 * SchemaFolder searches first and falls back on the given folder.
 */
#include "app/InstallLayout.h"

#include <system_error>

namespace zelvorn_app {

namespace {

const std::filesystem::path kShare = std::filesystem::path("share") / "games" / "zelvorn";

std::filesystem::path ProgramFolder() {
#ifdef __EMSCRIPTEN__
  return "/";  // the page packs the game's files under /share/games/zelvorn of its own file system
#endif
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives an empty path, and the loop in GameFiles then does not run at all.
  return error ? std::filesystem::path() : program.parent_path();
}

// Empty when no folder above the program has the game's assets.
std::filesystem::path GameFiles() {
  std::error_code error;
  // A program in /opt/z/bin tries /opt/z/bin, then /opt/z, then /opt, then the root.
  for (std::filesystem::path folder = ProgramFolder(); !folder.empty(); folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / kShare / "assets", error)) return folder / kShare;
    // The root is its own parent, so without this stop the walk would never end.
    if (folder == folder.root_path()) break;
  }
  return {};
}

std::filesystem::path GameFilesOrThrow(const char* option) {
  std::filesystem::path files = GameFiles();
  if (files.empty())
    throw MissingGameFiles("cannot find the game's files: no " + (kShare / "assets").string() + " in " +
                           ProgramFolder().string() + " or a folder above it (reinstall, or name them with " + option +
                           ")");
  return files;
}

}  // namespace

std::filesystem::path AssetsFolder(const std::filesystem::path& given) {
  return given.empty() ? GameFilesOrThrow("--assets") / "assets" : given;
}

std::filesystem::path SchemaFolder(const std::filesystem::path& givenAssets) {
  const std::filesystem::path files = GameFiles();
  if (!files.empty()) return files / "assets" / "schema";
  // With no assets folder given either, this throws MissingGameFiles.
  return AssetsFolder(givenAssets) / "schema";
}

std::filesystem::path SettingsFile(const std::filesystem::path& given) {
  return given.empty() ? GameFilesOrThrow("--settings") / "config" / "settings.json" : given;
}

}  // namespace zelvorn_app
