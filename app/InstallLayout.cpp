/*
 * Chooses the default asset folder and settings file, looking afresh on each call: in the
 * installed share folder if there is one, otherwise at the source tree path set at build time.
 */
#include "app/InstallLayout.h"

#include <system_error>

namespace zelvorn_app {

namespace {

// <prefix>/share/zelvorn when this program runs as <prefix>/bin/zelvorn and that folder exists.
std::filesystem::path InstalledShare() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  std::filesystem::path share = program.parent_path().parent_path() / "share" / "zelvorn";
  // Testing for "assets" decides for both defaults: a share folder holding only the config counts
  // as not installed.
  return std::filesystem::is_directory(share / "assets", error) ? share : std::filesystem::path();
}

std::filesystem::path FromShareOr(const std::filesystem::path& relative, const char* sourceTree) {
  const std::filesystem::path share = InstalledShare();
  return share.empty() ? std::filesystem::path(sourceTree) : share / relative;
}

}  // namespace

std::filesystem::path DefaultAssetsFolder() { return FromShareOr("assets", ZELVORN_SOURCE_ASSETS); }

std::filesystem::path DefaultSettingsFile() { return FromShareOr("config/settings.json", ZELVORN_DEFAULT_SETTINGS); }

}  // namespace zelvorn_app
