/*
 * Picks the data folder from the first usable source, then creates it and reports failure as text
 * instead of throwing. Variables are read through the given lookup, so a caller can supply its own
 * environment.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> NonEmpty(const char* value) {
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  // The path copies the text at once, since the next lookup may invalidate the pointer.
  return std::filesystem::path(value);
}

std::filesystem::path ChooseDataFolder(std::optional<std::filesystem::path> fromFlag, const EnvironmentLookup& lookup) {
  if (fromFlag && !fromFlag->empty()) {
    return *fromFlag;
  }
  if (auto explicitFolder = NonEmpty(lookup("ZELVORN_DATA_DIR"))) {
    return *explicitFolder;
  }
  if (auto xdgDataHome = NonEmpty(lookup("XDG_DATA_HOME")); xdgDataHome && xdgDataHome->is_absolute()) {
    return *xdgDataHome / "zelvorn";
  }
  if (auto home = NonEmpty(lookup("HOME"))) {
    return *home / ".local" / "share" / "zelvorn";
  }
  // This last resort is relative, so it depends on the working directory.
  LogWarning("no data folder given and $HOME is not set; using ./zelvorn-data");
  return "zelvorn-data";
}

}  // namespace

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

ResolvedDataFolder ResolveDataFolder(std::optional<std::filesystem::path> fromFlag, const EnvironmentLookup& lookup) {
  ResolvedDataFolder resolved{ChooseDataFolder(std::move(fromFlag), lookup), {}};
  std::error_code error;
  std::filesystem::create_directories(resolved.path, error);
  // Covers a path that exists but is no folder. The final !error keeps a failure of is_directory
  // itself from being replaced by not_a_directory.
  if (!error && !std::filesystem::is_directory(resolved.path, error) && !error)
    error = std::make_error_code(std::errc::not_a_directory);
  if (error) resolved.error = "cannot use the data folder " + resolved.path.string() + ": " + error.message();
  return resolved;
}

}  // namespace engine
