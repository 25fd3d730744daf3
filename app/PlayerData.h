#pragma once
// The player's data folder: what the game keeps between runs (stored preferences, the launch
// counter, analytics), apart from the game's own files, and how a reset clears it.
#include <filesystem>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/platform/DataFolder.h"

namespace zelvorn_app {

inline const engine::DataFolderNames kDataFolderNames{"ZELVORN_DATA_DIR", "zelvorn"};

// The files of `folder` the game wrote and a reset clears, by name; what the player put there
// (a remote_config.json) is not among them.
bool IsProgressFile(const std::filesystem::path& name);
std::vector<std::string> ProgressFilesIn(const std::filesystem::path& folder);

// The files of `folder` a session reads, for a recording to carry: everything but the analytics
// events (only ever appended to) and damaged files kept aside. Sorted by name.
std::vector<DataFile> FilesToReplay(const std::filesystem::path& folder);

// Writes `files` into `folder` for a replay, which must not hold progress already: a replay never
// plays on someone's own save. An error line naming the folder, or "".
std::string PlaceFilesToReplay(const std::vector<DataFile>& files, const std::filesystem::path& folder);

struct ClearedProgress {
  std::vector<std::string> files;  // the names cleared, sorted
  std::string error;               // empty when the reset is done
};

// Clears the progress files of `folder` all at once: the folder is renamed aside, a fresh one
// made, and what is not progress moved back. A reset cut short leaves either the old progress
// or none, and the next reset finishes it.
ClearedProgress ClearProgress(const std::filesystem::path& folder);

}  // namespace zelvorn_app
