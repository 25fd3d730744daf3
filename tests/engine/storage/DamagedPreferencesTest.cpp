/*
 * Puts unusable files where Preferences expects its store and checks that opening moves them aside
 * under a numbered name, logs one error and starts an empty store. The damage is done with plain
 * file writes, raw SQLite calls or by cutting a real store short. The bytes are compared
 * afterwards to show that nothing of the damaged file was changed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/storage/PreferencesFixture.h"

namespace engine::test {
namespace {

using StorageDamagedPreferencesTest = PreferencesFixture;

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller goes on.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* database = nullptr;
  // sqlite3_open creates a missing file, so the SQL can build a database from nothing. A failed
  // ASSERT leaves only this helper, not the calling test.
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

// A store of many pages, cut off in the middle.
void WriteTruncatedStore(const std::filesystem::path& file) {
  {
    // The inner block ends the store before its file is measured and cut. The values alone come to
    // 60000 bytes, so half the file still spans many pages.
    Preferences store = Preferences::Open(file);
    for (int i = 0; i < 300; ++i) {
      store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
  }
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
  // += extends the file name itself, where / would add a new path component.
  file += suffix;
  return file;
}

TEST_F(StorageDamagedPreferencesTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  };
  // The two SQL cases are valid databases, so they can be told from a store only by their tables,
  // not by a failure to read the file.
  const std::vector<Case> cases = {
      {"garbage bytes", [](const auto& file) { WriteBytes(file, std::string(5000, '\x5a') + "not a database"); }},
      {"another program's database",
       [](const auto& file) {
         RunSql(file,
                "CREATE TABLE scores (name TEXT, points INTEGER);"
                "INSERT INTO scores VALUES ('ana', 3);");
       }},
      {"preferences table of another shape",
       [](const auto& file) { RunSql(file, "CREATE TABLE preferences (key TEXT, value INTEGER);"); }},
      {"truncated store", WriteTruncatedStore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite3";
    const std::filesystem::path keptAside = folder / "prefs.sqlite3.damaged-1";
    c.damage(file);
    // Read before Open, since afterwards the file at this path is the fresh store.
    const std::string damagedBytes = ReadBytes(file);
    LogCapture log;

    Preferences store = Preferences::Open(file);

    EXPECT_TRUE(store.IsOpen());
    // The truncated store did hold "key0", so this shows that no old entries are carried over.
    EXPECT_FALSE(store.HasKey("key0"));
    EXPECT_EQ(store.GetInt("key0", 6), 6);
    EXPECT_EQ(ReadBytes(keptAside), damagedBytes);
    const std::vector<LogLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(file.string() + " "), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(keptAside.string()), std::string::npos) << lines[0].text;

    store.SetInt("Gold", 12);
    // Opens the file a second time while store is still open, so the value must be readable
    // without closing it first. The log count below shows that the fresh store is not taken for
    // damaged.
    EXPECT_EQ(Preferences::Open(file).GetInt("Gold", 0), 12);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
}

TEST_F(StorageDamagedPreferencesTest, EarlierDamagedFilesAreNeverOverwritten) {
  const std::filesystem::path earlier = WithSuffix(StoreFile(), ".damaged-1");
  WriteBytes(earlier, "first damage");
  WriteBytes(StoreFile(), "second damage");

  const Preferences store = OpenStore();

  // The name ending in 1 is taken, so the number moves on to 2 and both damaged files survive.
  const std::filesystem::path second = WithSuffix(StoreFile(), ".damaged-2");
  EXPECT_EQ(ReadBytes(earlier), "first damage");
  EXPECT_EQ(ReadBytes(second), "second damage");
  EXPECT_TRUE(store.IsOpen());
  const std::vector<LogLine> lines = log_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find(second.string()), std::string::npos) << lines[0].text;
}

}  // namespace
}  // namespace engine::test
