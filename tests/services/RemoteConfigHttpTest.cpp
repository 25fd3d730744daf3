// Remote values served over HTTP on the loopback interface.
#include <gtest/gtest.h>

#include <thread>

#include "services/RemoteConfigStore.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/sdk/ScriptedServer.h"
#include "tests/services/ServiceRun.h"

namespace {

using namespace std::chrono_literals;

// Starts from the default settings and changes just where remote values come from, so the rest of
// the launch behaves as in the other tests.
sdk::DeploymentSettings SettingsWithUrl(const std::string& url) {
  sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  settings.appServices.remoteConfig.source = sdk::RemoteConfigSource::Url;
  settings.appServices.remoteConfig.url = url;
  return settings;
}

TEST(RemoteConfigHttpTest, ValuesFromAnHttpSourceFillTheStoreOnTheSameFrameHoweverLateTheyCome) {
  // Declared before the run, so it is destroyed after it and is still there while the services
  // shut down. The reply mixes numbers with quoted text, because both must read as floats.
  sdk_test::ScriptedServer server(
      {.reply = sdk_test::OkReply(R"({"start_banner": 4, "sec_next_inter": "90", "inter_reward": 0.75})"),
       .firstDelay = 200ms});
  engine::test::TempFolder data;
  services_test::ServiceRun run(data.Path(), SettingsWithUrl(server.Url("/config/values")));
  ASSERT_TRUE(run.LoadServiceScene());
  // The drain of the frame after the request waits for the reply, so the values land in the
  // same frame as from a file, whatever the network's speed.
  run.Frames(3);
  // Three quick frames end before the values are delivered. The fourth delivers them, even though
  // the reply is held back for 200 ms.
  EXPECT_FALSE(RemoteConfigStore::ValuesReady());
  run.Frames(1);
  ASSERT_TRUE(RemoteConfigStore::ValuesReady());
  EXPECT_EQ(RemoteConfigStore::GetValue("start_banner", 10.0f), 4.0f);
  EXPECT_EQ(RemoteConfigStore::GetValue("sec_next_inter", 60.0f), 90.0f);
  EXPECT_EQ(RemoteConfigStore::GetValue("inter_reward", 0.5f), 0.75f);
  // The reply has no such key, so the caller's default comes back although the store is filled.
  EXPECT_EQ(RemoteConfigStore::GetValue("sec_first_inter", 20.0f), 20.0f);
}

TEST(RemoteConfigHttpTest, WithAnswersTakenAsTheyComeASilentServerHoldsNoFrameAndEndsInTheFailureLine) {
  // The server accepts the test's request but holds its answer, so the fetch can end only through
  // the 300 ms deadline set below.
  sdk_test::ScriptedServer server({.reply = "", .hold = true});
  engine::test::TempFolder data;
  services_test::ServiceRun run(data.Path(), SettingsWithUrl(server.Url("/config/values")),
                                {sdk::NetworkDelivery::WhenReady, {.deadline = 300ms}});
  ASSERT_TRUE(run.LoadServiceScene());
  const std::string failure = "HandleFetchResult was unsuccessful\nLastFetchStatus: failure";
  run.Frames(30);
  // These frames run without sleeping and should finish well inside the deadline. Had one of them
  // blocked until the deadline, the failure line would already be there.
  EXPECT_EQ(run.Count(engine::LogLevel::Error, failure), 0u) << "a frame waited for the server";
  // Real time must pass for the deadline, so each round sleeps 5 ms before its frame. The limit of
  // 2000 rounds, at least 10 seconds of sleep, keeps a missing failure line from hanging the test.
  for (int frames = 0; run.Count(engine::LogLevel::Error, failure) == 0 && frames < 2000; ++frames) {
    std::this_thread::sleep_for(5ms);
    run.Frames(1);
  }
  // The loop stops at the first failure line, and this shows that the frame did not log it twice.
  EXPECT_EQ(run.Count(engine::LogLevel::Error, failure), 1u);
  EXPECT_FALSE(RemoteConfigStore::ValuesReady());
  EXPECT_EQ(RemoteConfigStore::GetValue("sec_next_inter", 60.0f), 60.0f);
}

}  // namespace
