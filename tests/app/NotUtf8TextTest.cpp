// Text from outside that is not UTF-8 reaching the trace or the state dump: the run goes on and
// what it writes stays JSON, the same bytes every run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_test::ReadFile;
using app_test::RunZelvorn;

// The texts of the trace's log events; every line must be a JSON object.
std::vector<std::string> LoggedTexts(const fs::path& trace) {
  std::vector<std::string> texts;
  std::istringstream lines(ReadFile(trace));
  for (std::string line; std::getline(lines, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["event"] == "log") texts.push_back(event["text"]);
  }
  return texts;
}

bool AnyHolds(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

TEST(NotUtf8TextTest, BytesThatAreNotUtf8BecomeReplacementCharactersInTheTrace) {
  engine::test::TempFolder temp;
  // A click on an object path holding such bytes: the UI logs the path it could not click.
  std::ofstream(temp / "script.txt") << "0.1 click /No\xff\xfeWhere\n";
  // A damaged store in a data folder whose name holds such a byte: the line that moves it aside
  // quotes the folder.
  const fs::path data = temp / "data-\xc3";
  fs::create_directories(data);
  std::ofstream(data / "prefs.sqlite3") << "this is not a database, not at all, and long enough to be read as one";

  const std::string arguments = "run --seed 3 --frames 12 --script " + (temp / "script.txt").string() +
                                " --data-dir '" + data.string() + "' --trace ";
  ASSERT_EQ(RunZelvorn(arguments + (temp / "a.jsonl").string(), temp / "out-a"), 0) << ReadFile(temp / "out-a");
  const std::vector<std::string> texts = LoggedTexts(temp / "a.jsonl");
  EXPECT_TRUE(AnyHolds(texts, "UI click on /No\uFFFD\uFFFDWhere")) << ReadFile(temp / "a.jsonl");
  EXPECT_TRUE(AnyHolds(texts, "data-\uFFFD/prefs.sqlite3")) << ReadFile(temp / "a.jsonl");

  fs::remove_all(data);
  fs::create_directories(data);
  std::ofstream(data / "prefs.sqlite3") << "this is not a database, not at all, and long enough to be read as one";
  ASSERT_EQ(RunZelvorn(arguments + (temp / "b.jsonl").string(), temp / "out-b"), 0) << ReadFile(temp / "out-b");
  EXPECT_EQ(ReadFile(temp / "a.jsonl"), ReadFile(temp / "b.jsonl"));
}

TEST(NotUtf8TextTest, StoredTextThatIsNotUtf8IsDumpedWithReplacementCharacters) {
  engine::test::TempFolder data;
  engine::Preferences::Open(data / "prefs.sqlite3").SetString("Player\xff", "Ann\xc3");
  ASSERT_EQ(RunZelvorn("run --frames 2 --data-dir " + data.Path().string() + " --dump " + (data / "dump.json").string(),
                       data / "out"),
            0)
      << ReadFile(data / "out");
  const auto dump = nlohmann::json::parse(ReadFile(data / "dump.json"));
  EXPECT_EQ(dump["preferences"]["Player\uFFFD"]["string"], "Ann\uFFFD") << dump["preferences"].dump();
}

}  // namespace
