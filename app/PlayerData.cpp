/*
 * Tells the game's own files in the data folder from the player's by how their names start, and
 * builds the reset and the replay hand-over on that test. A reset renames the whole folder to a
 * sibling name and then sorts its contents; that sibling's presence is the only mark of an
 * unfinished reset, so it is dropped last. Replay files are read whole into memory and written out
 * only into a folder without progress.
 */
#include "app/PlayerData.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace zelvorn_app {

namespace {

namespace fs = std::filesystem;

// Each with what the game writes beside it: the store's journals, a damaged file kept aside, a
// file's replacement before it is renamed into place.
constexpr std::array<std::string_view, 4> kProgressStems = {"prefs.sqlite3", "sessions.txt", "analytics.jsonl",
                                                            "install_id.txt"};

// A sibling of the folder, not a child: "/home/data" gives "/home/data.reset-in-progress". Sharing
// the parent lets one rename move everything.
fs::path AsideOf(const fs::path& folder) {
  fs::path aside = folder;
  aside += ".reset-in-progress";
  return aside;
}

// Moves what is not progress from `aside` back into `folder`, then drops `aside`.
void Finish(const fs::path& aside, const fs::path& folder, ClearedProgress& cleared, std::error_code& error) {
  // Succeeds when the folder is already there, as it may be when an earlier reset stopped after
  // this step.
  fs::create_directories(folder, error);
  if (error) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(aside, error)) {
    const fs::path name = entry.path().filename();
    if (IsProgressFile(name)) {
      // Progress is only listed here and stays in the aside folder, where the final removal
      // deletes it. A name that already exists in the new folder is not overwritten; its aside
      // copy goes the same way.
      cleared.files.push_back(name.string());
    } else if (!fs::exists(folder / name)) {
      fs::rename(entry.path(), folder / name, error);
      if (error) return;
    }
  }
  // Runs only when the listing and the moves went without error; otherwise the aside folder stays
  // for the next reset to finish.
  if (!error) fs::remove_all(aside, error);
}

}  // namespace

bool IsProgressFile(const fs::path& name) {
  // A prefix test, so "prefs.sqlite3-wal" counts as progress along with "prefs.sqlite3".
  const std::string text = name.filename().string();
  return std::any_of(kProgressStems.begin(), kProgressStems.end(),
                     [&](std::string_view stem) { return text.starts_with(stem); });
}

std::vector<std::string> ProgressFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code given, a folder that is missing or unreadable yields an empty list instead
  // of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (IsProgressFile(entry.path().filename())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<DataFile> FilesToReplay(const fs::path& folder) {
  std::vector<DataFile> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || name.starts_with("analytics.jsonl") ||
        name.find(".damaged-") != std::string::npos)
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
  }
  std::sort(files.begin(), files.end(), [](const DataFile& a, const DataFile& b) { return a.name < b.name; });
  return files;
}

std::string PlaceFilesToReplay(const std::vector<DataFile>& files, const fs::path& folder) {
  // Checked before the first write, so a refused folder is left untouched.
  if (const std::vector<std::string> progress = ProgressFilesIn(folder); !progress.empty())
    return "the data folder " + folder.string() + " already holds progress (" + progress.front() +
           "); a recording replays from the data folder it carries: give an empty folder, or none";
  for (const DataFile& file : files) {
    std::ofstream out(folder / file.name, std::ios::binary | std::ios::trunc);
    // The flush brings out write errors that buffering would hide until the stream closes.
    if (!(out << file.bytes) || !out.flush())
      return "cannot write " + (folder / file.name).string() + " for the replay";
  }
  return "";
}

ClearedProgress ClearProgress(const fs::path& given) {
  ClearedProgress cleared;
  std::error_code error;
  fs::path folder = fs::absolute(given, error).lexically_normal();
  // Without this, appending the suffix to "data/" would name a child of the folder, which the
  // folder cannot be renamed to.
  if (folder.filename().empty()) folder = folder.parent_path();  // "data/" names the folder "data"
  const fs::path aside = AsideOf(folder);
  // Has to come before the new rename, which would fail on an aside folder that still has
  // contents.
  if (!error && fs::exists(aside, error)) Finish(aside, folder, cleared, error);  // an earlier reset cut short
  if (!error && fs::is_directory(folder, error) && !ProgressFilesIn(folder).empty()) {
    // The turning point: before this rename the old progress is whole, after it the folder holds
    // none. A folder without progress never gets here and keeps its files in place.
    fs::rename(folder, aside, error);
    if (!error) Finish(aside, folder, cleared, error);
  }
  if (error) cleared.error = "cannot clear the progress in " + folder.string() + ": " + error.message();
  std::sort(cleared.files.begin(), cleared.files.end());
  return cleared;
}

}  // namespace zelvorn_app
