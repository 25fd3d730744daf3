/*
 * Picks the folder by trying sources in a fixed order, the first usable one winning, then creates
 * it. ChooseDataFolder only settles the path; ResolveDataFolder calls it, makes the folder and
 * turns a file system failure into a message.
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
  // The path copies the text, which may not outlive the next lookup.
  return std::filesystem::path(value);
}

}  // namespace

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

std::filesystem::path ChooseDataFolder(std::optional<std::filesystem::path> fromFlag, const DataFolderNames& names,
                                       const EnvironmentLookup& lookup) {
  if (fromFlag && !fromFlag->empty()) {
    return *fromFlag;
  }
  if (auto explicitFolder = NonEmpty(lookup(names.variable.c_str()))) {
    return *explicitFolder;
  }
  if (auto xdgDataHome = NonEmpty(lookup("XDG_DATA_HOME")); xdgDataHome && xdgDataHome->is_absolute()) {
    return *xdgDataHome / names.folder;
  }
  if (auto home = NonEmpty(lookup("HOME"))) {
    return *home / ".local" / "share" / names.folder;
  }
  // Relative to the working directory: folder app gives app-data.
  const std::string local = names.folder + "-data";
  LogWarning("no data folder given and $HOME is not set; using ./" + local);
  return local;
}

ResolvedDataFolder ResolveDataFolder(std::optional<std::filesystem::path> fromFlag, const DataFolderNames& names,
                                     const EnvironmentLookup& lookup) {
  ResolvedDataFolder resolved{ChooseDataFolder(std::move(fromFlag), names, lookup), {}};
  std::error_code error;
  std::filesystem::create_directories(resolved.path, error);
  // A plain file already at the path may not count as an error for create_directories, hence the
  // second look; the last !error keeps an error from is_directory itself from being replaced.
  if (!error && !std::filesystem::is_directory(resolved.path, error) && !error)
    error = std::make_error_code(std::errc::not_a_directory);
  if (error) resolved.error = "cannot use the data folder " + resolved.path.string() + ": " + error.message();
  return resolved;
}

}  // namespace engine
