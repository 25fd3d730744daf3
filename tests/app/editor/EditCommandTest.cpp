// `zelvorn edit` as an author runs it: a shipped level by number, a script, the exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/app/RunZelvorn.h"

namespace {

namespace fs = std::filesystem;

// Writes a three-line script to a temporary folder, runs it on shipped level 3 and then on a level
// number past the end of the list, and searches the captured output for the verdicts and errors.
TEST(EditCommandTest, RunsAScriptOnAShippedLevelAndExitsOneForARefusedLine) {
  const fs::path folder = fs::temp_directory_path() / "edit-command-test";
  fs::create_directories(folder);
  std::ofstream(folder / "s.txt") << "check\nplace kill 99 1\nset blocks 1\n";
  EXPECT_EQ(app_test::RunZelvorn("edit 3 --headless --script " + (folder / "s.txt").string(), folder / "out"), 1);
  const std::string out = app_test::ReadFile(folder / "out");
  EXPECT_NE(out.find("1: winnable in"), std::string::npos) << out;
  EXPECT_NE(out.find("s.txt:2: error: the cell (99, 1) is off the plane"), std::string::npos) << out;
  EXPECT_NE(out.find("3: cannot be won: "), std::string::npos) << out;

  // The same script now ends with 2 instead of 1, which keeps a level that does not exist apart
  // from a refused script line.
  EXPECT_EQ(app_test::RunZelvorn("edit 99 --headless --script " + (folder / "s.txt").string(), folder / "out"), 2);
  EXPECT_NE(app_test::ReadFile(folder / "out").find("levels.txt holds levels 1 to"), std::string::npos);
  fs::remove_all(folder);
}

}  // namespace
