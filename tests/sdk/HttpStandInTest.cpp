// The stand-ins' threads: start-up parameters answered on a worker, HTTP fetches and the
// event collector against real loopback servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/EventCollector.h"
#include "sdk/app_services/RemoteConfig.h"
#include "sdk/app_services/RemoteValues.h"
#include "tests/sdk/LoopbackServer.h"
#include "tests/sdk/StandInFixture.h"

namespace {

class HttpStandInTest : public sdk_test::StandInFixture {
 protected:
  // What the callback saw: a hash, an error reason or neither, and the thread it ran on.
  struct Answer {
    std::optional<std::string> hash;
    std::optional<std::string> error;
    std::thread::id thread;
  };
  // Asks for the device-ID hash and drains once; the answer is filled in by then.
  Answer AskForTheHash() {
    // Shared with the callback, which runs on another thread and may outlive this call if the
    // drain does not deliver it.
    auto answer = std::make_shared<Answer>();
    standIns->GetAnalytics().RequestStartupParameters(
        [answer](const sdk::StartupParameters* result, const sdk::StartupError* error) {
          answer->thread = std::this_thread::get_id();
          if (error) answer->error = error->reason;
          if (result && result->values.contains(sdk::kDeviceIdHashParameter))
            answer->hash = result->values.at(sdk::kDeviceIdHashParameter);
        },
        {sdk::kDeviceIdHashParameter, "unknown_parameter"});
    Drain();
    return *answer;
  }
  // Fetches and drains once. The callback writes to a local by reference, so it must have run by
  // the end of Drain; the result is empty if it did not.
  std::optional<sdk::Task> Fetch() {
    std::optional<sdk::Task> seen;
    standIns->GetRemoteConfig().Fetch(std::chrono::seconds(0), [&](const sdk::Task& task) { seen = task; });
    Drain();
    return seen;
  }
};

TEST_F(HttpStandInTest, TheDeviceHashIsAnsweredOnAWorkerAndStaysTheSameForTheDataFolder) {
  const Answer first = AskForTheHash();
  ASSERT_TRUE(first.hash) << first.error.value_or("");
  // The callback ran on a thread other than the test's own, so code in such a callback must not
  // assume the test's thread.
  EXPECT_NE(first.thread, std::this_thread::get_id());
  EXPECT_EQ(first.hash->size(), 16u);
  // No character outside the set is found, which means lowercase hexadecimal throughout.
  EXPECT_EQ(first.hash->find_first_not_of("0123456789abcdef"), std::string::npos) << *first.hash;
  EXPECT_EQ(AskForTheHash().hash, first.hash);

  std::filesystem::remove(data / "install_id.txt");
  EXPECT_NE(AskForTheHash().hash, first.hash) << "a new install gets a new id";
}

TEST_F(HttpStandInTest, AConfiguredStartupErrorIsAnsweredAsTheErrorReason) {
  // Settings take effect through Install, so they are changed before it.
  settings.analytics.startupParametersError = "quota exceeded";
  Install();
  const Answer answer = AskForTheHash();
  EXPECT_EQ(answer.error, "quota exceeded");
  EXPECT_FALSE(answer.hash);
}

TEST(StartupAnswerTest, AnAnswerNeverDeliveredIsDroppedWhenTheEngineGoesFirst) {
  engine::test::TempFolder data;
  bool called = false;
  {
    // Locals go in reverse order, so standIns is destroyed before engine. No frame or drain runs
    // after the request, so the answer has no chance to be delivered in between.
    engine::Engine engine{engine::EngineSettings{{}, data.Path(), {}}};
    sdk::StandIns standIns(sdk::DefaultDeploymentSettings());
    standIns.GetAnalytics().RequestStartupParameters(
        [&](const sdk::StartupParameters*, const sdk::StartupError*) { called = true; }, {sdk::kDeviceIdHashParameter});
  }
  EXPECT_FALSE(called);
}

TEST_F(HttpStandInTest, TheUrlSourceFetchesWithARealGet) {
  sdk_test::LoopbackServer server([](httplib::Server& routes) {
    routes.Get("/values", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content(R"({"sec_next_inter": 75})", "application/json");
    });
  });
  settings.appServices.remoteConfig.source = sdk::RemoteConfigSource::Url;
  settings.appServices.remoteConfig.url = server.Url("/values");
  Install();
  // Fetched values are read only after Activate and another drain, so the order is fetch,
  // activate, read.
  ASSERT_EQ(Fetch()->Status(), sdk::TaskStatus::Completed);
  standIns->GetRemoteConfig().Activate([](const sdk::Task&) {});
  Drain();
  // The JSON number 75 is handed out as the text "75".
  EXPECT_EQ(standIns->GetRemoteConfig().AllValues().at("sec_next_inter"), "75");

  // The server has no handler for this path and answers 404, which must surface as a faulted task,
  // a failed fetch status and a single log line.
  settings.appServices.remoteConfig.url = server.Url("/nothing/here");
  Install();
  EXPECT_TRUE(Fetch()->IsFaulted());
  EXPECT_EQ(standIns->GetRemoteConfig().Info().lastFetchStatus, sdk::LastFetchStatus::Failure);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text,
            "remote configuration: the fetch failed: GET " + server.Url("/nothing/here") + ": HTTP status 404");
}

TEST_F(HttpStandInTest, ARefusedBodyIsReportedWithTheUrl) {
  sdk_test::LoopbackServer server([](httplib::Server& routes) {
    routes.Get("/values", [](const httplib::Request&, httplib::Response& reply) {
      // An array is valid JSON but not an object. The transfer itself succeeds, so the message
      // names the URL without the "GET " that a failed request carries.
      reply.set_content("[1, 2]", "application/json");
    });
  });
  settings.appServices.remoteConfig.source = sdk::RemoteConfigSource::Url;
  settings.appServices.remoteConfig.url = server.Url("/values");
  Install();
  EXPECT_TRUE(Fetch()->IsFaulted());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "remote configuration: the fetch failed: " + server.Url("/values") +
                                     ": the remote values are not a JSON object");
}

TEST(RemoteValuesText, WhatTheReaderOfOutsideTextRefusesIsRefusedHereToo) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The explicit length keeps the text behind the NUL; a plain literal would end after {"a": 1},
  // which is valid JSON. The second case gives only the start of its message, as the parser's own
  // detail follows it.
  for (const Case& c :
       {Case{std::string("{\"a\": 1}\0{\"b\": 2}", 16), "the remote values are not JSON text: a NUL byte"},
        Case{R"({"a": "x": 1})", "the remote values are not JSON text: "}, Case{R"({"a": "x"})", ""}}) {
    const sdk::RemoteValuesRead read = sdk::ParseRemoteValues(c.text);
    EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << read.error;
    // An empty expected error matches any prefix above, so this line is what makes the valid case
    // fail on an unexpected error.
    EXPECT_EQ(read.error.empty(), c.error.empty()) << read.error;
  }
}

TEST_F(HttpStandInTest, EventsArePostedToTheCollectorOnFlushAndAtShutDown) {
  // The handler runs on the server's threads while the test reads bodies, so both take the mutex.
  // Both are declared before the server, which is therefore stopped and joined before they are
  // destroyed.
  std::mutex mutex;
  std::vector<std::string> bodies;
  sdk_test::LoopbackServer server([&](httplib::Server& routes) {
    routes.Post("/events", [&](const httplib::Request& request, httplib::Response&) {
      std::lock_guard lock(mutex);
      // Joining the content type and the body lets one comparison check both.
      bodies.push_back(request.get_header_value("Content-Type") + "|" + request.body);
    });
  });
  settings.analytics.backend = sdk::AnalyticsBackend::Collector;
  settings.analytics.collectorUrl = server.Url("/events");
  Install();
  standIns->GetAnalytics().Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  standIns->GetAnalytics().ReportEvent("app_launched");
  standIns->GetAnalytics().ReportEvent("session_number", R"({"session_number":1})");
  // Closes the first batch at two events. Without it they would count towards the next full batch
  // and shift the bodies checked below.
  standIns->GetAnalytics().Flush();
  // A full batch goes without waiting for a flush; the rest goes at shut-down.
  for (size_t i = 0; i <= sdk::EventCollector::kBatchSize; ++i)
    standIns->GetAnalytics().ReportEvent("level_" + std::to_string(i));
  standIns.reset();

  std::lock_guard lock(mutex);
  // Three posts: 2 events from the flush, 20 from the full batch (level_0 to level_19) and
  // level_20 alone at shut-down. The 20 and level_20 below are tied to kBatchSize and change with
  // it.
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(bodies[0],
            "application/x-ndjson|{\"event\":\"app_launched\",\"parameters\":null}\n"
            "{\"event\":\"session_number\",\"parameters\":{\"session_number\":1}}\n");
  EXPECT_EQ(std::count(bodies[1].begin(), bodies[1].end(), '\n'), 20);
  EXPECT_EQ(bodies[2], "application/x-ndjson|{\"event\":\"level_20\",\"parameters\":null}\n");
  EXPECT_FALSE(std::filesystem::exists(data / "analytics.jsonl"));
}

}  // namespace
