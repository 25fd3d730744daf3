#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

// Looks up an environment variable by name; nullptr when it is not set. The returned text
// only needs to stay valid until the next lookup.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The real process environment (std::getenv).
const char* ProcessEnvironment(const char* name);

// The app's persistent data folder: fromFlag (--data-dir), else $ZELVORN_DATA_DIR, else
// $XDG_DATA_HOME/zelvorn, else $HOME/.local/share/zelvorn, else ./zelvorn-data. Empty
// values count as unset, and a relative $XDG_DATA_HOME is ignored as XDG asks. The folder
// and its parents are created; a folder that cannot be created is logged as an error and
// still returned, so that the stores inside it report their own failures.
std::filesystem::path ResolveDataFolder(std::optional<std::filesystem::path> fromFlag,
                                        const EnvironmentLookup& lookup = ProcessEnvironment);

}  // namespace engine
