// Whole launches of the service layer: what reaches the events file, and what never may.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "services/AnalyticsReporter.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/services/ServiceRun.h"

namespace {

using services_test::ServiceRun;

// A final line break adds no empty line, and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A launch that sends every kind of event the game sends, and quits.
void PlayALaunch(ServiceRun& run) {
  // Sent before the scene loads, so that the launch also covers an event that waited in the queue.
  AnalyticsReporter::LogEvent("before_start");
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(3);
  // The quotes here, and the tiny number and non-ASCII name two lines on, try the escaping and
  // number format of the events file.
  AnalyticsReporter::LogEcpm("inter", 12.5, "Meadow \"Ads\"");
  AnalyticsReporter::LogEcpm("rewarded", 1.0, "Brook");
  AnalyticsReporter::LogEcpm("banner", 1e-7, "Grüße");
  AnalyticsReporter::LogEvent("ad_button_clicked");
  run.Engine().PendingInput().focus = false;
  run.Frames(1);
  run.Quit();
}

TEST(AnalyticsRunTest, TheEventsFileHoldsEverySentEventInOrderAsAnIndependentParserReadsIt) {
  engine::test::TempFolder data;
  ServiceRun run(data.Path());
  PlayALaunch(run);
  const std::vector<std::string> sent = run.AnalyticsEvents();
  // before_start, app_launched, session_number, three revenue events, ad_button_clicked,
  // app_minimized and app_closed.
  ASSERT_EQ(sent.size(), 9u);

  const std::filesystem::path readBack = data / "read.txt";
  // The script's error output goes to the same file as its result, so a failed run can show its
  // reason in the assertion below.
  const std::string command = "python3 " ZELVORN_SOURCE_DIR "/tests/services/read_events.py '" +
                              (data / "analytics.jsonl").string() + "' >'" + readBack.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << engine::ReadTextFile(readBack).value_or("");
  EXPECT_EQ(Lines(engine::ReadTextFile(readBack).value_or("")), sent);
}

TEST(AnalyticsRunTest, TheApiKeyReachesNoLogLineTraceLineOrFile) {
  engine::test::TempFolder data;
  const sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  const std::string key = settings.analytics.apiKey.Reveal();
  std::vector<std::string> everything;
  {
    // The log and trace are copied while the run exists; the files are searched after it has
    // ended, so that what it writes while closing is covered too.
    ServiceRun run(data.Path(), settings);
    PlayALaunch(run);
    for (const engine::LogLine& line : run.Log().Lines()) everything.push_back(line.text);
    everything.insert(everything.end(), run.TraceLines().begin(), run.TraceLines().end());
  }
  // Guards against a pass that comes from having collected next to nothing to search.
  ASSERT_GT(everything.size(), 10u);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
    if (entry.is_regular_file()) everything.push_back(engine::ReadTextFile(entry.path()).value_or(""));
  for (const std::string& text : everything) EXPECT_EQ(text.find(key), std::string::npos) << text;
}

}  // namespace
