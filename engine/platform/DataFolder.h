#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Looks up an environment variable by name; nullptr when it is not set. The returned text
// only needs to stay valid until the next lookup.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The real process environment (std::getenv).
const char* ProcessEnvironment(const char* name);

struct ResolvedDataFolder {
  std::filesystem::path path;
  std::string error;  // empty when the folder exists now; else one line naming it and why not
};

// What the app calls its data folder: the variable that names it outright, and the folder's
// name under the XDG data home.
struct DataFolderNames {
  std::string variable;  // for example APP_DATA_DIR
  std::string folder;    // for example app
};

// The app's persistent data folder: fromFlag (--data-dir), else $<variable>, else
// $XDG_DATA_HOME/<folder>, else $HOME/.local/share/<folder>, else ./<folder>-data. Empty
// values count as unset, and a relative $XDG_DATA_HOME is ignored as XDG asks.
std::filesystem::path ChooseDataFolder(std::optional<std::filesystem::path> fromFlag, const DataFolderNames& names,
                                       const EnvironmentLookup& lookup = ProcessEnvironment);

// The chosen folder, created with its parents; one that cannot be (a file stands in its path)
// is still returned, with the error, for the caller to refuse or to go on without stored files.
ResolvedDataFolder ResolveDataFolder(std::optional<std::filesystem::path> fromFlag, const DataFolderNames& names,
                                     const EnvironmentLookup& lookup = ProcessEnvironment);

}  // namespace engine
