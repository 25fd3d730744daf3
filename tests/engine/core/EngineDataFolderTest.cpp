// Where an engine keeps its stored preferences: in the data folder it was given, in memory
// without one, and never by throwing when the folder cannot be made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Points the system temporary folder (TMPDIR) at `folder` while it lives.
class TemporaryFolderAt {
 public:
  explicit TemporaryFolderAt(const fs::path& folder) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderAt() {
    if (old_)
      ::setenv("TMPDIR", old_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> old_;
};

engine::EngineSettings WithDataFolder(const fs::path& folder) {
  engine::EngineSettings settings;
  settings.dataFolder = folder;
  return settings;
}

TEST(EngineDataFolder, WithoutOneThePreferencesLiveInMemoryAndNothingReachesTheDisk) {
  engine::test::TempFolder temp;
  {
    const TemporaryFolderAt tmp(temp.Path());
    engine::Engine engine;
    engine.StoredPreferences().SetInt("Gold", 12);
    EXPECT_EQ(engine.StoredPreferences().GetInt("Gold"), 12) << "kept for the engine's lifetime";
    EXPECT_FALSE(engine.HasDataFolder());
  }
  EXPECT_TRUE(fs::is_empty(temp.Path())) << "no folder or file was left in the temporary folder";
  engine::Engine next;
  EXPECT_FALSE(next.StoredPreferences().HasKey("Gold")) << "and nothing is shared with the next engine";
}

TEST(EngineDataFolder, AMissingFolderIsMadeAndHoldsTheStore) {
  engine::test::TempFolder temp;
  engine::Engine engine(WithDataFolder(temp / "a/b"));
  engine.StoredPreferences().SetInt("Gold", 3);
  EXPECT_TRUE(fs::exists(temp / "a/b/prefs.sqlite3"));
}

TEST(EngineDataFolder, AFolderThatCannotBeMadeGivesAStoreThatDropsWritesNotAnException) {
  for (const char* folder : {"plain-file", "plain-file/below"}) {
    SCOPED_TRACE(folder);
    engine::test::TempFolder temp;
    std::ofstream(temp / "plain-file") << "not a folder";
    engine::LogCapture log;
    engine::Engine engine(WithDataFolder(temp / folder));
    engine::Preferences* store = nullptr;
    ASSERT_NO_THROW(store = &engine.StoredPreferences());
    EXPECT_FALSE(store->IsOpen());
    store->SetInt("Gold", 3);
    EXPECT_EQ(store->GetInt("Gold", -1), -1);
    const std::vector<engine::LogLine> lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].text.find((temp / folder).string()), std::string::npos) << lines[0].text;
  }
}

// A scene load's preflight reads progress before the scene's hooks: the damaged store's line
// waits for the game's first use, where a trace has always had it.
TEST(EngineDataFolder, AStoreOpenedUnannouncedSaysWhatWasWrongAtTheFirstOrdinaryUse) {
  engine::test::TempFolder temp;
  std::ofstream(temp / "prefs.sqlite3") << "not a database";
  engine::Engine engine(WithDataFolder(temp.Path()));
  engine::LogCapture log;
  EXPECT_EQ(engine.StoredPreferencesUnannounced().GetInt("Gold", 7), 7);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
  engine.StoredPreferences().SetInt("Gold", 3);
  engine.StoredPreferences();
  const std::vector<engine::LogLine> lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u) << "said once";
  EXPECT_EQ(lines[0].text.find("stored preferences file " + (temp / "prefs.sqlite3").string() + " was damaged"), 0u)
      << lines[0].text;
  EXPECT_EQ(engine.StoredPreferencesUnannounced().GetInt("Gold"), 3) << "one store";
}

}  // namespace
