// What a reset clears and keeps, and the data folder a recording carries to its replay.
#include <gtest/gtest.h>

#include <fstream>

#include "app/PlayerData.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using zelvorn_app::ClearProgress;

// Binary mode keeps the text byte for byte. The stream is a temporary, so the file is flushed and
// closed when the statement ends, before any test reads or moves it.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A data folder after some play, with a file the player put there and one of the store's journals.
class PlayedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(data);
    // Each file holds its own name as its content, so reading one back later shows which file it
    // is.
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3.damaged-1", "sessions.txt",
                             "analytics.jsonl", "install_id.txt"})
      Write(data / name, name);
    Write(data / "remote_config.json", R"({"start_banner": 0})");
  }
  engine::test::TempFolder temp;
  // Declared after `temp`, which its initializer uses. As a subfolder, it leaves room beside it
  // for `data.reset-in-progress`, still within the test's own folder.
  fs::path data = temp / "data";
};

TEST_F(PlayedFolder, AResetClearsWhatTheGameWroteAndKeepsWhatThePlayerPutThere) {
  const zelvorn_app::ClearedProgress cleared = ClearProgress(data);
  EXPECT_EQ(cleared.error, "");
  // The order counts in this comparison: the names come back sorted, while SetUp wrote
  // `sessions.txt` before `analytics.jsonl`.
  EXPECT_EQ(cleared.files, (std::vector<std::string>{"analytics.jsonl", "install_id.txt", "prefs.sqlite3",
                                                     "prefs.sqlite3-wal", "prefs.sqlite3.damaged-1", "sessions.txt"}));
  EXPECT_EQ(zelvorn_app::ProgressFilesIn(data), std::vector<std::string>{});
  EXPECT_EQ(app_test::ReadFile(data / "remote_config.json"), R"({"start_banner": 0})");
  EXPECT_FALSE(fs::exists(temp / "data.reset-in-progress"));
  EXPECT_EQ(ClearProgress(data).files, std::vector<std::string>{}) << "a second reset has nothing to clear";
}

TEST_F(PlayedFolder, AResetCutShortAfterTheFolderWentAsideIsFinishedByTheNext) {
  // Where a reset stops between its steps: the progress went aside whole, the player's file with it.
  fs::rename(data, temp / "data.reset-in-progress");
  // Both folders now exist side by side, the fresh one empty, so whatever the next reset reports
  // can only come from the one set aside.
  fs::create_directories(data);

  // The trailing slash is deliberate: a path ending in one has an empty file name, yet the folder
  // set aside must still be found beside `data`, not inside it.
  const zelvorn_app::ClearedProgress cleared = ClearProgress(temp / "data/");
  EXPECT_EQ(cleared.error, "");
  // Seven files went aside; `remote_config.json` is not counted as cleared, which leaves six.
  EXPECT_EQ(cleared.files.size(), 6u);
  // Read from `data`, which was empty before the call: the reset has to bring the player's file
  // back before it removes the folder set aside.
  EXPECT_EQ(app_test::ReadFile(data / "remote_config.json"), R"({"start_banner": 0})");
  EXPECT_FALSE(fs::exists(temp / "data.reset-in-progress"));
}

TEST_F(PlayedFolder, ARecordingCarriesWhatASessionReadsAndItsReplayNeverPlaysOnASave) {
  const std::vector<zelvorn_app::DataFile> files = zelvorn_app::FilesToReplay(data);
  std::vector<std::string> names;
  for (const zelvorn_app::DataFile& file : files) names.push_back(file.name);
  EXPECT_EQ(names, (std::vector<std::string>{"install_id.txt", "prefs.sqlite3", "prefs.sqlite3-wal",
                                             "remote_config.json", "sessions.txt"}))
      << "not the events, which are only appended to, nor a damaged store kept aside";

  const fs::path fresh = temp / "fresh";
  fs::create_directories(fresh);
  // An empty string means the files were placed; a refusal comes back as a message, not as an
  // exception.
  EXPECT_EQ(zelvorn_app::PlaceFilesToReplay(files, fresh), "");
  EXPECT_EQ(app_test::ReadFile(fresh / "prefs.sqlite3"), "prefs.sqlite3");
  // `data` still holds what SetUp wrote, so the same files that went into the empty folder are
  // refused here.
  const std::string refused = zelvorn_app::PlaceFilesToReplay(files, data);
  EXPECT_NE(refused.find("the data folder " + data.string() + " already holds progress"), std::string::npos) << refused;
  EXPECT_EQ(app_test::ReadFile(data / "prefs.sqlite3"), "prefs.sqlite3") << "left as it was";
}

}  // namespace
