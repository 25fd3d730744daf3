/*
 * Runs the analytics reporter and its session counter on temporary data folders and compares the
 * events sent, the log and the session file with exact expectations. Most tests build a
 * ServiceRun, load the service scene and step frames: events logged earlier wait in a queue, the
 * first frame starts the reporter, and the device hash arrives in the second. The session count
 * lives in sessions.txt, so runs that share a folder continue each other's count. The counter
 * writes on another thread, so a test must finish the counter or end the run before it reads that
 * file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/TextFile.h"
#include "services/AnalyticsReporter.h"
#include "services/SessionCounter.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/services/ServiceRun.h"

namespace {

using engine::LogLevel;
using services_test::ServiceRun;

// The form in which a run lists a sent event: the name, a space and the parameters as JSON, as in
// `session_number {"session_number":42}`. An event without parameters is its name alone.
std::string SessionEvent(int number) { return "session_number {\"session_number\":" + std::to_string(number) + "}"; }

class AnalyticsReporterTest : public ::testing::Test {
 protected:
  // New for each test, since the framework builds a fixture object per test, but shared by all the
  // runs within one.
  engine::test::TempFolder data;
};

TEST_F(AnalyticsReporterTest, AnEventLoggedBeforeTheStartIsSentFirstAndLoggedTwiceInAll) {
  ServiceRun run(data.Path());
  // Has to come before the scene is loaded, or the event would not go through the queue.
  AnalyticsReporter::LogEvent("early", EventParameters{{"level", 3}});
  EXPECT_EQ(AnalyticsReporter::CachedEventCount(), 1u);
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(2);

  EXPECT_EQ(run.AnalyticsEvents(), (std::vector<std::string>{"early {\"level\":3}", "app_launched", SessionEvent(1)}));
  EXPECT_EQ(AnalyticsReporter::CachedEventCount(), 0u);
  EXPECT_EQ(run.Count(LogLevel::Info, "[Statbeam] caching event early"), 1u);
  EXPECT_EQ(run.Count(LogLevel::Info, "[Statbeam] reporting event early: [{\"level\":3}]"), 1u);
  EXPECT_EQ(run.Count(LogLevel::Info, "[Statbeam] reporting event app_launched"), 1u);
}

TEST_F(AnalyticsReporterTest, WithoutStandInsEventsAndRevenueNoticesWaitInTheQueue) {
  // The queue is shared by the whole process. It is emptied here so that the count starts at 0,
  // and again at the end so that the two waiting events do not reach a later test.
  AnalyticsReporter::ResetForTests();
  engine::LogCapture log;
  AnalyticsReporter::LogEvent("ad_button_clicked");
  AnalyticsReporter::LogEcpm("banner", 1.5, "net");
  EXPECT_EQ(AnalyticsReporter::CachedEventCount(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Info, "[Statbeam] caching event banner_revenue_paid"), 1u);
  AnalyticsReporter::ResetForTests();
}

TEST_F(AnalyticsReporterTest, EveryLaunchOnTheSameDataFolderCountsOneMore) {
  for (int launch = 1; launch <= 3; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    {
      // The inner block ends the run, and with it the write of the count, before the file is read
      // below.
      ServiceRun run(data.Path());
      ASSERT_TRUE(run.LoadServiceScene());
      run.Frames(2);
      EXPECT_EQ(run.AnalyticsEvents(), (std::vector<std::string>{"app_launched", SessionEvent(launch)}));
      const std::string line =
          "[Statbeam] reporting event session_number: [{\"session_number\":" + std::to_string(launch) + "}]";
      EXPECT_EQ(run.Count(LogLevel::Info, line), 1u);
    }
    // The count is written beside the launch, and is in the file once the launch is over.
    EXPECT_EQ(engine::ReadTextFile(data / "sessions.txt"), std::to_string(launch) + "\n");
  }
}

TEST_F(AnalyticsReporterTest, TheSessionFileCountsWhatItsFirstLineHolds) {
  // Blanks around the number and a plus sign are accepted, and lines after the first are ignored.
  // Whatever does not give a usable count starts again at 1: words, fractions, negatives (-1 gives
  // 1, not 0), numbers too large for 32 bits, and 2147483647, which has no successor in an
  // int32_t.
  const std::pair<const char*, int32_t> cases[] = {
      {"41\n", 42}, {"  41 \r\n", 42},    {"+41", 42},         {"7\nextra\n", 8}, {"word\n", 1}, {"", 1},    {"\n", 1},
      {"1.5\n", 1}, {"99999999999\n", 1}, {"2147483647\n", 1}, {"-9999999", 1},   {"-1\n", 1},   {"0\n", 1},
  };
  for (const auto& [content, expected] : cases) {
    SCOPED_TRACE(std::string("content \"") + content + "\"");
    const std::filesystem::path file = data / "sessions.txt";
    ASSERT_TRUE(engine::WriteTextFile(file, content));
    engine::LogCapture log;
    SessionCounter counter(file);
    // Waits for the write, so that the file read below holds the new count.
    counter.Finish();
    EXPECT_EQ(counter.Number(), expected);
    EXPECT_EQ(engine::ReadTextFile(file), std::to_string(expected) + "\n");
    // Unusable content is an ordinary first launch, not an error worth a log line.
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST_F(AnalyticsReporterTest, AFileHolding41MakesTheReporterSend42) {
  engine::WriteTextFile(data / "sessions.txt", "41\n");
  ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(1);
  EXPECT_EQ(run.AnalyticsEvents().back(), SessionEvent(42));
}

TEST_F(AnalyticsReporterTest, ASessionFileThatCannotBeReadCountsAsTheFirstLaunchAndIsLeftAlone) {
  // A folder under the file's name exists but cannot be read as text, whatever rights the test
  // runs with.
  std::filesystem::create_directory(data / "sessions.txt");
  ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(2);
  EXPECT_EQ(run.AnalyticsEvents().back(), SessionEvent(1));
  EXPECT_EQ(run.ErrorCount(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(data / "sessions.txt"));
}

TEST_F(AnalyticsReporterTest, ASessionFileThatCannotBeWrittenStillGivesTheCountAndSaysSoWhenFinished) {
  engine::LogCapture log;
  // The parent folder does not exist, so there is no old count to read and the write must fail.
  SessionCounter counter(data / "no such folder" / "sessions.txt");
  EXPECT_EQ(counter.Number(), 1);
  // The write's outcome is told by Finish, on this thread, never by the thread that wrote.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(log.Lines().empty());
  counter.Finish();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Lines()[0].text.starts_with("[Statbeam] session counter not updated: ")) << log.Lines()[0].text;
}

TEST_F(AnalyticsReporterTest, TemporariesOfAKilledWriteAreRemovedAndLiveOnesKept) {
  // A child that exits at once and has been waited for leaves a process id that belongs to no
  // running process.
  const pid_t gone = ::fork();
  // _exit leaves without the exit handlers and stream flushes the child inherited from the test
  // process.
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = "sessions.txt.tmp-" + std::to_string(gone) + "-3";
  // The parent of the test process is alive, so its temporary may belong to a write still going
  // on.
  const std::string live = "sessions.txt.tmp-" + std::to_string(::getppid()) + "-0";
  const std::string own = "sessions.txt.tmp-" + std::to_string(::getpid()) + "-9";
  // Besides the two live owners: a name without the last number, one whose process id is not a
  // number, and one that belongs to another file.
  const std::string others[] = {live, own, "sessions.txt.tmp-" + std::to_string(gone), "sessions.txt.tmp-x-1",
                                "other.txt.tmp-" + std::to_string(gone) + "-0"};
  for (const std::string& name : others) std::ofstream(data / name) << "7\n";
  std::ofstream(data / dead) << "7\n";

  // The counter is a temporary, made and destroyed within this statement, so its clean-up is over
  // when the files are checked.
  EXPECT_EQ(SessionCounter(data / "sessions.txt").Number(), 1);
  EXPECT_FALSE(std::filesystem::exists(data / dead));
  for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
}

TEST_F(AnalyticsReporterTest, RevenueNoticesMapTheirFormatCaseSensitively) {
  // A known type is renamed, and an unknown one, including a known word in other capitals, passes
  // through unchanged. "inter_reward" contains both words and counts as interstitial.
  const std::pair<const char*, const char*> cases[] = {
      {"inter", "interstitial"},      {"interstitial", "interstitial"},
      {"rewarded", "rewarded_video"}, {"inter_reward", "interstitial"},
      {"banner", "banner"},           {"Inter", "Inter"},
      {"REWARD", "REWARD"},
  };
  ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(1);  // started; the device hash arrives in the next frame
  for (const auto& [type, format] : cases) {
    AnalyticsReporter::LogEcpm(type, 2.5, "Meadow Ads");
    // The format appears twice, in the event's name and in its value's key: "rewarded" gives
    // `rewarded_video_revenue_paid` with `rewarded_video_ecpm`.
    EXPECT_EQ(run.AnalyticsEvents().back(),
              std::string(format) + "_revenue_paid {\"" + format +
                  "_ecpm\":2.5,\"ad_network\":\"Meadow Ads\",\"device_id\":\"undefined\"}")
        << type;
  }
}

TEST_F(AnalyticsReporterTest, RevenueEventsCarryTheDeviceHashOnceTheServiceReportsIt) {
  ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(1);
  EXPECT_EQ(AnalyticsReporter::DeviceHash(), "undefined");
  run.Frames(1);
  const std::string hash = AnalyticsReporter::DeviceHash();
  EXPECT_EQ(hash.size(), 16u) << hash;
  AnalyticsReporter::LogEcpm("rewarded", 0.1, "net");
  EXPECT_EQ(run.AnalyticsEvents().back(),
            "rewarded_video_revenue_paid {\"rewarded_video_ecpm\":0.1,\"ad_network\":\"net\",\"device_id\":\"" + hash +
                "\"}");
}

TEST_F(AnalyticsReporterTest, AStartupParametersErrorIsLoggedAndKeepsTheHashUndefined) {
  sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  settings.analytics.startupParametersError = "the device id service is offline";
  ServiceRun run(data.Path(), settings);
  ASSERT_TRUE(run.LoadServiceScene());
  // Far more than the two frames a hash needs, so a late hash or a repeated error would show.
  run.Frames(10);
  EXPECT_EQ(run.Count(LogLevel::Error, "the device id service is offline"), 1u);
  EXPECT_EQ(AnalyticsReporter::DeviceHash(), "undefined");
}

TEST_F(AnalyticsReporterTest, OnlyLosingFocusSendsAppMinimized) {
  ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(1);
  // Gaining focus first shows that this direction adds no event.
  run.Engine().PendingInput().focus = true;
  run.Frames(1);
  run.Engine().PendingInput().focus = false;
  run.Frames(1);
  EXPECT_EQ(run.AnalyticsEvents(), (std::vector<std::string>{"app_launched", SessionEvent(1), "app_minimized"}));
}

TEST_F(AnalyticsReporterTest, OnlyTheRegisteredReporterSendsAppClosedWhenTheAppQuits) {
  ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(1);
  // A second reporter beside the scene's own, removed at once; the next frame lets the removal
  // take effect.
  run.Engine().CreateObject("Stray").AddComponent<AnalyticsReporter>().Object().Remove();
  run.Frames(1);
  EXPECT_EQ(run.AnalyticsEvents().size(), 2u) << "an unregistered reporter sends nothing when destroyed";
  run.Quit();
  EXPECT_EQ(run.AnalyticsEvents(), (std::vector<std::string>{"app_launched", SessionEvent(1), "app_closed"}));
}

}  // namespace
