// The launch counter and the analytics events across real restarts of `zelvorn run`.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Starts the game several times on one data folder and follows what is carried from launch to
// launch. Each launch is a separate process, so the count can pass between them just through the
// files in that folder. The helper returns the analytics events found in the trace, and the tests
// compare them with the stored count and the analytics file.
class LaunchCount : public ::testing::Test {
 protected:
  // Made ahead of the first launch because one test stores a count there before the game has run.
  void SetUp() override { fs::create_directories(dir / "data"); }

  // Runs the game for a few frames and returns the analytics events its trace shows, in order.
  std::vector<nlohmann::json> Launch(const std::string& script = "") {
    std::ofstream(dir / "inputs.txt") << script;
    // The data folder is the same for each call, which is what lets the count grow. 30 frames last
    // 0.5 s, so script times have to stay below that.
    const int code =
        app_test::RunZelvorn("run --frames 30 --data-dir " + (dir / "data").string() + " --script " +
                                 (dir / "inputs.txt").string() + " --trace " + (dir / "trace.jsonl").string(),
                             dir / "out.txt");
    EXPECT_EQ(code, 0) << app_test::ReadFile(dir / "out.txt");
    std::vector<nlohmann::json> events;
    std::istringstream lines(app_test::ReadFile(dir / "trace.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      auto event = nlohmann::json::parse(line);
      if (event["event"] == "analytics") events.push_back(event);
    }
    return events;
  }
  std::string SessionParameters(const std::vector<nlohmann::json>& events) {
    for (const auto& e : events)
      if (e["name"] == "session_number") return e["parameters"];
    return "none";
  }
  engine::test::TempFolder temp;
  const fs::path dir = temp.Path();
};

TEST_F(LaunchCount, EveryLaunchCountsOneMore) {
  EXPECT_EQ(SessionParameters(Launch()), R"({"session_number":1})");
  EXPECT_EQ(SessionParameters(Launch()), R"({"session_number":2})");
  EXPECT_EQ(SessionParameters(Launch()), R"({"session_number":3})");
  EXPECT_EQ(app_test::ReadFile(dir / "data" / "sessions.txt"), "3\n");
}

TEST_F(LaunchCount, AStoredCountGoesOnAndAnUnreadableOneStartsOver) {
  // Spaces around a number are accepted, so " 7 " goes on to 8. Text that is no number, or an
  // empty file, starts again at 1.
  const std::pair<const char*, const char*> cases[] = {{"41\n", R"({"session_number":42})"},
                                                       {" 7 \n", R"({"session_number":8})"},
                                                       {"forty\n", R"({"session_number":1})"},
                                                       {"", R"({"session_number":1})"}};
  for (const auto& [stored, expected] : cases) {
    // Replaces the count that the launch of the case before has stored.
    std::ofstream(dir / "data" / "sessions.txt", std::ios::trunc) << stored;
    EXPECT_EQ(SessionParameters(Launch()), expected) << "stored \"" << stored << "\"";
  }
}

TEST_F(LaunchCount, StartUpQuitAndFocusEventsComeInOrder) {
  // Both times lie within the 0.5 s run, so the focus events happen before the quit.
  const auto events = Launch("0.2 focus gained\n0.3 focus lost\n");
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"app_launched", "session_number", "app_minimized", "app_closed"}))
      << "gaining focus sends nothing; quitting sends app_closed once, from the registered reporter";
  std::istringstream lines(app_test::ReadFile(dir / "data" / "analytics.jsonl"));
  std::vector<std::string> written;
  // The file keeps an event's name under "event", where the trace has it under "name".
  for (std::string line; std::getline(lines, line);) written.push_back(nlohmann::json::parse(line)["event"]);
  EXPECT_EQ(written, names) << "analytics.jsonl holds every event sent, in order";
}

}  // namespace
