#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/TextFile.h"
#include "sdk/app_services/AppServices.h"
#include "sdk/app_services/RemoteConfig.h"
#include "tests/sdk/StandInFixture.h"

namespace {

using sdk::LastFetchStatus;
using sdk::TaskStatus;

class AppServicesStandInTest : public sdk_test::StandInFixture {
 protected:
  // The task the fetch completes with, after one drain.
  std::optional<sdk::Task> FetchOnce() {
    // The callback writes to this local by reference, so the drain has to happen before the
    // function returns.
    std::optional<sdk::Task> seen;
    standIns->GetRemoteConfig().Fetch(std::chrono::seconds(0), [&](const sdk::Task& task) { seen = task; });
    EXPECT_FALSE(seen) << "completions wait for the main thread's drain";
    Drain();
    return seen;
  }
  // Expects the activation to complete even after a failed fetch; what is active then stays as it
  // was.
  void ActivateOnce() {
    bool activated = false;
    standIns->GetRemoteConfig().Activate(
        [&](const sdk::Task& task) { activated = task.Status() == TaskStatus::Completed; });
    Drain();
    EXPECT_TRUE(activated);
  }
};

TEST_F(AppServicesStandInTest, TheDependencyCheckCompletesOnTheMainThreadWithTheConfiguredStatus) {
  for (sdk::DependencyStatus status : {sdk::DependencyStatus::Available, sdk::DependencyStatus::Disabled}) {
    settings.appServices.dependencyStatus = status;
    Install();
    std::optional<sdk::DependencyStatus> seen;
    standIns->GetAppServices().CheckAndFixDependencies([&](sdk::DependencyStatus s) { seen = s; });
    EXPECT_FALSE(seen);
    Drain();
    EXPECT_EQ(seen, status);
  }
}

TEST_F(AppServicesStandInTest, FetchedValuesBecomeTextAndAreSeenOnlyAfterActivation) {
  settings.appServices.remoteConfig.file = data / "values.json";
  // One value of each accepted kind. The text has spaces and a comma, to show that it is passed on
  // as it is, neither trimmed nor read as a number.
  engine::WriteTextFile(settings.appServices.remoteConfig.file,
                        R"({"int": 15, "float": 0.25, "flag": false, "text": " 1,5 "})");
  Install();
  for (int i = 0; i < 125; ++i) engine.Frame(1.0f / 60.0f);  // 2.08 s of game time

  std::optional<sdk::Task> fetched = FetchOnce();
  ASSERT_TRUE(fetched);
  EXPECT_EQ(fetched->Status(), TaskStatus::Completed);
  const sdk::RemoteConfigInfo info = standIns->GetRemoteConfig().Info();
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
  // 125 frames of 1/60 s make 2.08 s, and the fetch time is given as 2 whole seconds after the
  // epoch: it follows game time and not the wall clock.
  EXPECT_EQ(info.fetchTime, sdk::kFetchEpoch + std::chrono::seconds(2));
  EXPECT_TRUE(standIns->GetRemoteConfig().AllValues().empty());

  ActivateOnce();
  const std::map<std::string, std::string> expected{
      {"flag", "false"}, {"float", "0.25"}, {"int", "15"}, {"text", " 1,5 "}};
  EXPECT_EQ(standIns->GetRemoteConfig().AllValues(), expected);
}

TEST_F(AppServicesStandInTest, TheValuesFileIsTheSettingsOneElseTheDataFoldersElseTheShippedOne) {
  // Neither a file in the settings nor one in the data folder exists yet, so the shipped values
  // answer.
  EXPECT_TRUE(FetchOnce()->Status() == TaskStatus::Completed);
  ActivateOnce();
  EXPECT_EQ(standIns->GetRemoteConfig().AllValues().at("sec_next_inter"), "60");

  engine::WriteTextFile(data / "remote_config.json", R"({"sec_next_inter": 45})");
  // No new installation here: the file is looked for at each fetch, so one that appears later is
  // picked up.
  FetchOnce();
  ActivateOnce();
  EXPECT_EQ(standIns->GetRemoteConfig().AllValues().at("sec_next_inter"), "45");

  settings.appServices.remoteConfig.file = data / "chosen.json";
  engine::WriteTextFile(settings.appServices.remoteConfig.file, R"({"sec_next_inter": 30})");
  // The data folder's file is still there with 45, so reading 30 shows that the settings come
  // first.
  Install();
  FetchOnce();
  ActivateOnce();
  EXPECT_EQ(standIns->GetRemoteConfig().AllValues().at("sec_next_inter"), "30");
}

TEST_F(AppServicesStandInTest, ValuesThatAreNotAFlatObjectFailTheFetchAndKeepTheActiveOnes) {
  settings.appServices.remoteConfig.file = data / "values.json";
  engine::WriteTextFile(settings.appServices.remoteConfig.file, R"({"kept": 1})");
  Install();
  // Makes one known value active, so that the loop can tell "kept" from "emptied".
  FetchOnce();
  ActivateOnce();
  for (const char* broken : {"[1, 2]", "{\"nested\": {\"a\": 1}}", "{\"gap\": null}", "{not json"}) {
    SCOPED_TRACE(broken);
    engine::WriteTextFile(settings.appServices.remoteConfig.file, broken);
    std::optional<sdk::Task> fetched = FetchOnce();
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->IsFaulted());
    EXPECT_EQ(standIns->GetRemoteConfig().Info().lastFetchStatus, LastFetchStatus::Failure);
    ActivateOnce();
    EXPECT_EQ(standIns->GetRemoteConfig().AllValues(), (std::map<std::string, std::string>{{"kept", "1"}}));
  }
  // One warning for each broken text, in the order of the list, so index 1 belongs to the nested
  // object.
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[1],
            (engine::LogLine{engine::LogLevel::Warning,
                             "remote configuration: the fetch failed: " + (data / "values.json").string() +
                                 ": the remote value \"nested\" is not a string, number or bool"}));
}

TEST_F(AppServicesStandInTest, InjectedFaultsShapeTheTaskAndTheFetchInformation) {
  struct Case {
    sdk::FetchFault fault;
    TaskStatus task;
    bool completed;
    LastFetchStatus status;
  };
  // A cancelled task counts as completed, and its fetch is reported as a failure. The pending one
  // is the odd case: its callback is still called, but with a task that is running.
  for (const Case& c : {Case{sdk::FetchFault::Fail, TaskStatus::Faulted, true, LastFetchStatus::Failure},
                        Case{sdk::FetchFault::Cancel, TaskStatus::Cancelled, true, LastFetchStatus::Failure},
                        Case{sdk::FetchFault::Pending, TaskStatus::Running, false, LastFetchStatus::Pending}}) {
    settings.appServices.remoteConfig.fetchFault = c.fault;
    Install();
    std::optional<sdk::Task> fetched = FetchOnce();
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->Status(), c.task);
    EXPECT_EQ(fetched->IsCompleted(), c.completed);
    EXPECT_EQ(standIns->GetRemoteConfig().Info().lastFetchStatus, c.status);
  }
}

TEST_F(AppServicesStandInTest, CompletionsOfStandInsThatHaveGoneAreDroppedNotRun) {
  bool ran = false;
  standIns->GetRemoteConfig().Fetch(std::chrono::seconds(0), [&](const sdk::Task&) { ran = true; });
  standIns->GetRemoteConfig().Activate([&](const sdk::Task&) { ran = true; });
  Install();
  EXPECT_EQ(engine.MainThread().Drain(), 2u);
  EXPECT_FALSE(ran);
}

}  // namespace
