/*
 * Follows remote values from a settings file through a launch of the service scene into
 * RemoteConfigStore, and checks what typed reads return before, after and without their arrival. A
 * test writes or picks its settings, starts a ServiceRun on them, loads the scene and advances
 * frames; the values are in the store by the fourth. Reads go through the static GetValue, which
 * takes the caller's default and converts the stored text to that type. Log lines are checked as
 * well, since a failed fetch or conversion shows there while the read still returns a usable
 * default.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/TextFile.h"
#include "services/RemoteConfigStore.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/services/ServiceRun.h"

namespace {

using engine::LogLevel;
using services_test::ServiceRun;

// Each value is here for a conversion case: padded text that still reads as a number, plain
// numbers, a comma decimal and a word that must fail as floats, and a bool and a text that fit
// their own types.
constexpr const char* kValues = R"({
  "start_banner": " 15 ",
  "sec_first_inter": 25,
  "inter_reward": 0.25,
  "comma": "1,5",
  "word": "abc",
  "flag": true,
  "greeting": "hello"
})";

class RemoteConfigStoreTest : public ::testing::Test {
 protected:
  // A fixture member, so the folder with the values file outlives the ServiceRun inside a test
  // body.
  engine::test::TempFolder data;

  // Settings whose remote values are `values`, kept in a file of the test's own.
  sdk::DeploymentSettings SettingsWithValues(const std::string& values) {
    // The file has to be written before a ServiceRun is built from these settings, so that the
    // fetch finds it.
    sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
    settings.appServices.remoteConfig.file = data / "values.json";
    engine::WriteTextFile(settings.appServices.remoteConfig.file, values);
    return settings;
  }
};

TEST_F(RemoteConfigStoreTest, ReadsGiveTheDefaultUntilTheValuesArriveAndTheRemoteValueAfter) {
  ServiceRun run(data.Path(), SettingsWithValues(kValues));
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(1);
  EXPECT_FALSE(RemoteConfigStore::ValuesReady());
  // The file says 15, so 10 shows that an early read falls back to the caller's default instead of
  // waiting.
  EXPECT_EQ(RemoteConfigStore::GetValue("start_banner", 10.0f), 10.0f);
  run.Frames(3);
  ASSERT_TRUE(RemoteConfigStore::ValuesReady());
  EXPECT_EQ(RemoteConfigStore::GetValue("start_banner", 10.0f), 15.0f);
  EXPECT_EQ(RemoteConfigStore::GetValue("sec_first_inter", 20.0f), 25.0f);
  EXPECT_EQ(RemoteConfigStore::GetValue("inter_reward", 0.5f), 0.25f);

  // Works on a copy of the log. Lines with the bracketed prefix are taken out because the
  // comparison below is exact and covers just the fetch messages.
  std::vector<engine::LogLine> storeLines = run.Log().Lines();
  std::erase_if(storeLines, [](const engine::LogLine& line) { return line.text.starts_with("[Statbeam] "); });
  const std::vector<engine::LogLine> expected{
      {LogLevel::Info, "Fetching data..."},
      {LogLevel::Info, "Remote data loaded and ready for use. Last fetch time 2000-01-01 00:00:00."}};
  EXPECT_EQ(storeLines, expected);
}

TEST_F(RemoteConfigStoreTest, TextThatDoesNotConvertReadsTheDefaultWithOneErrorLineEachRead) {
  ServiceRun run(data.Path(), SettingsWithValues(kValues));
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(4);
  ASSERT_TRUE(RemoteConfigStore::ValuesReady());
  struct Case {
    const char* key;
    const char* error;
  };
  // The bool is stored as the text true, so reading it as a float fails with the same message form
  // as a word.
  for (const Case& c : {Case{"comma", "FormatError: \"1,5\" is not a 32-bit float"},
                        Case{"word", "FormatError: \"abc\" is not a 32-bit float"},
                        Case{"flag", "FormatError: \"true\" is not a 32-bit float"}}) {
    const std::string line = std::string("remote config type conversion failed: ") + c.error;
    EXPECT_EQ(RemoteConfigStore::GetValue(c.key, 60.0f), 60.0f) << c.key;
    // The second read shows that the failure is not remembered: it converts again and logs again,
    // giving a count of two for this key's own message.
    EXPECT_EQ(RemoteConfigStore::GetValue(c.key, 60.0f), 60.0f) << c.key;
    EXPECT_EQ(run.Count(LogLevel::Error, line), 2u) << c.key;
  }
}

TEST_F(RemoteConfigStoreTest, BoolsAndTextAreKeptAsTextAndConvertToTheirOwnTypes) {
  ServiceRun run(data.Path(), SettingsWithValues(kValues));
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(4);
  EXPECT_TRUE(RemoteConfigStore::GetValue("flag", false));
  EXPECT_EQ(RemoteConfigStore::GetValue<std::string>("greeting", "hi"), "hello");
  // A text read returns the stored characters with their spaces. Trimming belongs to the numeric
  // conversion, which turns the same value into 15.
  EXPECT_EQ(RemoteConfigStore::GetValue<std::string>("start_banner", ""), " 15 ");
  EXPECT_EQ(RemoteConfigStore::GetValue<int32_t>("sec_first_inter", 0), 25);
}

TEST_F(RemoteConfigStoreTest, AnUndefinedKeyReadsTheExactDefaultSilently) {
  ServiceRun run(data.Path(), SettingsWithValues(kValues));
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(4);
  // Counting the lines before and after catches output at any level, not just errors.
  const size_t linesBefore = run.Log().Lines().size();
  // A default that went through text with too few digits would come back changed for 1/3 or 0.1,
  // and the exact comparison would show it.
  for (float fallback : {60.0f, 0.1f, 1.0f / 3.0f, -1e-7f})
    EXPECT_EQ(RemoteConfigStore::GetValue("sec_next_inter", fallback), fallback);
  EXPECT_EQ(run.Log().Lines().size(), linesBefore);
}

TEST_F(RemoteConfigStoreTest, TheShippedDefaultsFillTheStoreWhenTheSettingsNameNoFile) {
  ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  run.Frames(4);
  ASSERT_TRUE(RemoteConfigStore::ValuesReady());
  // The default passed here is zero, so 60 can have come only from the store.
  EXPECT_EQ(RemoteConfigStore::GetValue("sec_next_inter", 0.0f), 60.0f);
  EXPECT_EQ(RemoteConfigStore::GetValue("inter_reward", 0.0f), 0.5f);
}

TEST_F(RemoteConfigStoreTest, EveryFailureLogsItsErrorOnceAndLeavesTheStoreEmpty) {
  struct Case {
    const char* name;
    std::function<void(sdk::DeploymentSettings&)> fault;
    const char* error;
  };
  // A fault changes one setting of an otherwise working launch. Failed, cancelled and unreachable
  // fetches share one message, while a fetch still pending has its own. The unreachable case
  // captures the fixture because it needs a path in the test's folder where no file exists.
  const Case cases[] = {
      {"no dependencies", [](auto& s) { s.appServices.dependencyStatus = sdk::DependencyStatus::Missing; },
       "Could not resolve all Nimbrel dependencies: missing"},
      {"update required", [](auto& s) { s.appServices.dependencyStatus = sdk::DependencyStatus::UpdateRequired; },
       "Could not resolve all Nimbrel dependencies: update_required"},
      {"failed fetch", [](auto& s) { s.appServices.remoteConfig.fetchFault = sdk::FetchFault::Fail; },
       "HandleFetchResult was unsuccessful\nLastFetchStatus: failure"},
      {"cancelled fetch", [](auto& s) { s.appServices.remoteConfig.fetchFault = sdk::FetchFault::Cancel; },
       "HandleFetchResult was unsuccessful\nLastFetchStatus: failure"},
      {"unreachable source", [this](auto& s) { s.appServices.remoteConfig.file = data / "missing.json"; },
       "HandleFetchResult was unsuccessful\nLastFetchStatus: failure"},
      {"pending fetch", [](auto& s) { s.appServices.remoteConfig.fetchFault = sdk::FetchFault::Pending; },
       "Retrieval hasn't finished."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh settings for each case, so one fault does not carry into the next. The run is also
    // local to the loop and ends before the following case starts its own.
    sdk::DeploymentSettings settings = SettingsWithValues(kValues);
    c.fault(settings);
    ServiceRun run(data.Path(), settings);
    ASSERT_TRUE(run.LoadServiceScene());
    // Far more than the four frames a good fetch needs, so a late delivery or a repeated error
    // would show.
    run.Frames(30);
    EXPECT_EQ(run.Count(LogLevel::Error, c.error), 1u);
    // Together with the count above, this rules out a second, different error following the first.
    EXPECT_EQ(run.ErrorCount(), 1u);
    EXPECT_FALSE(RemoteConfigStore::ValuesReady());
    // The values file holds 15 for this key, so 10 shows that nothing from it reached the store.
    EXPECT_EQ(RemoteConfigStore::GetValue("start_banner", 10.0f), 10.0f);
    EXPECT_EQ(RemoteConfigStore::GetValue("sec_next_inter", 60.0f), 60.0f);
  }
}

}  // namespace
