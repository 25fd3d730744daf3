/*
 * Checks reading and writing of whole text files: the same bytes come back, failures give a
 * message, and a write leaves no stray files. Tests work in a temporary folder, and FolderEntries
 * lists it afterwards to catch leftovers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine::test {
namespace {

// Gives bare names, sorted because directory_iterator promises no order, so the result can be
// compared with a fixed list.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    entries.push_back(entry.path().filename());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(StorageTextFileTest, MissingFileReadsAsNothingAndSaysSo) {
  TempFolder folder;
  std::string error;

  EXPECT_EQ(ReadTextFile(folder / "sessions.txt", &error), std::nullopt);
  EXPECT_EQ(error, (folder / "sessions.txt").string() + " does not exist");
  EXPECT_EQ(ReadTextFile(folder / "sessions.txt"), std::nullopt);  // the error is optional
}

TEST(StorageTextFileTest, FolderReadsAsUnreadable) {
  TempFolder folder;
  std::string error;

  EXPECT_EQ(ReadTextFile(folder.Path(), &error), std::nullopt);
  // The folder does exist, so the message differs from the one for a missing file.
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST(StorageTextFileTest, WriteReplacesTheWholeContent) {
  TempFolder folder;
  const std::filesystem::path file = folder / "sessions.txt";
  // Each write replaces the one before: a shorter content must not leave a tail behind.
  const std::vector<std::string> contents = {
      "12\n", "7\n", "", "no line feed", std::string("bytes\0\xff\n", 8), std::string(100'000, 'x')};
  // All rows go to one file, so "7\n" has to shrink the three bytes of "12\n" to two. The row with
  // a nul and 0xff shows that bytes pass unchanged.
  for (const std::string& content : contents) {
    std::string error;
    ASSERT_TRUE(WriteTextFile(file, content, &error)) << error;
    EXPECT_EQ(ReadTextFile(file), content);
  }
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::filesystem::path>{"sessions.txt"});
}

TEST(StorageTextFileTest, UnwritableTargetFailsWithAMessageAndLeavesNoTrace) {
  struct Case {
    const char* name;
    std::filesystem::path relative;
  };
  // The first target exists as a folder, the second lacks its parent folder. The folder taken is
  // made in both rounds, so one expected listing fits both.
  for (const Case& c : {Case{"target is a folder", "taken"}, Case{"folder is missing", "missing/sessions.txt"}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::filesystem::create_directory(folder / "taken");
    const std::filesystem::path target = folder / c.relative;
    std::string error;

    EXPECT_FALSE(WriteTextFile(target, "5\n", &error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(folder / "taken"));
    // Neither a helper file nor the folder missing may have been created on the way.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::filesystem::path>{"taken"});
  }
}

}  // namespace
}  // namespace engine::test
