// The stand-ins against slow and hostile servers: every exchange ends by its deadline however the
// server trickles, bodies are capped, the frame loop never waits on a fetch when answers are
// delivered as they come, and shutting down gives up on a collector that does not take its
// events.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "sdk/Http.h"
#include "tests/sdk/ScriptedServer.h"
#include "tests/sdk/StandInFixture.h"

namespace {

using namespace std::chrono_literals;
using sdk_test::OkReply;
using sdk_test::ScriptedServer;
using sdk_test::ServerScript;

// In order: the deadline of an exchange, the largest body in bytes and the time allowed at
// shut-down. The expected messages below repeat these numbers, so they must change together.
constexpr sdk::NetworkLimits kTightLimits{300ms, 1024, 200ms};

// A whole reply far longer than the deadline when sent a byte every 20 ms.
ServerScript Trickled() { return {.reply = OkReply(std::string(500, ' ') + "{}"), .byteGap = 20ms}; }
// Without hold the server would close the connection after its empty reply, and the client would
// see an end instead of silence.
ServerScript Silent() { return {.reply = "", .hold = true}; }

// The parse result is dereferenced unchecked, so the URL has to be one that ParseHttpUrl accepts.
sdk::HttpUrl UrlOf(const ScriptedServer& server) { return *sdk::ParseHttpUrl(server.Url("/values")); }

TEST(HttpClientTest, EveryExchangeEndsByItsDeadlineAndNoBodyPassesTheCap) {
  struct Case {
    const char* what;
    ServerScript script;
    std::optional<std::string> body;  // else the error after "GET url: "
    std::string error;
  };
  // Only the head: 67108864 is 64 * 1024 * 1024, and the flood supplies the bytes that follow.
  const std::string huge = "HTTP/1.0 200 OK\r\nContent-Length: 67108864\r\n\r\n";
  // The 100 ms pause fits in the 300 ms deadline. The trickled reply has 72 bytes of head and 502
  // of body, so at 20 ms each it needs over 11 s; its body is below the 1024-byte cap, which
  // leaves the deadline to end it. The endless body declares no length, so the cap must be applied
  // to the bytes received.
  const Case cases[] = {
      {"a whole reply", {.reply = OkReply(R"({"a": 1})")}, R"({"a": 1})", ""},
      {"a reply after a pause", {.reply = OkReply("{}"), .firstDelay = 100ms}, "{}", ""},
      {"a silent server", Silent(), std::nullopt, "no complete reply within 300 ms"},
      {"a reply a byte at a time", Trickled(), std::nullopt, "no complete reply within 300 ms"},
      {"a declared 64 MB body",
       {.reply = huge, .flood = true},
       std::nullopt,
       "the reply body is larger than 1024 bytes"},
      {"an endless body",
       {.reply = "HTTP/1.0 200 OK\r\n\r\n", .flood = true},
       std::nullopt,
       "the reply body is larger than 1024 bytes"},
      {"a body cut short",
       {.reply = "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc"},
       std::nullopt,
       "the reply ended within its body"},
      {"a 404", {.reply = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n"}, std::nullopt, "HTTP status 404"},
      {"a chunked reply",
       {.reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"},
       std::nullopt,
       "chunked replies are not supported"},
      {"no HTTP at all", {.reply = "hello\r\n\r\n"}, std::nullopt, "not an HTTP reply"},
  };
  for (const Case& c : cases) {
    // A server keeps one script for life, so each case gets its own, joined at the end of the
    // pass.
    ScriptedServer server(c.script);
    const sdk::HttpReply reply = sdk::HttpGet(UrlOf(server), kTightLimits);
    EXPECT_EQ(reply.body, c.body) << c.what;
    EXPECT_EQ(reply.error, c.body ? "" : "GET " + server.Url("/values") + ": " + c.error) << c.what;
  }
}

TEST(HttpClientTest, AStopRequestEndsACallUnderWay) {
  ScriptedServer server(Silent());
  sdk::HttpReply reply;
  // The deadline of 60 s is far off, so a quick end can come only from the stop request. reply is
  // declared before the thread, and is read only after the join.
  std::jthread call([&](std::stop_token stop) { reply = sdk::HttpGet(UrlOf(server), {.deadline = 60s}, stop); });
  // Gives the request time to get under way, so that the stop meets a call waiting for its reply.
  std::this_thread::sleep_for(50ms);
  call.request_stop();
  call.join();
  EXPECT_EQ(reply.error, "GET " + server.Url("/values") + ": cancelled");
}

class SlowServerTest : public sdk_test::StandInFixture {
 protected:
  void UseServer(const ScriptedServer& server, sdk::NetworkDelivery delivery) {
    settings.appServices.remoteConfig.source = sdk::RemoteConfigSource::Url;
    settings.appServices.remoteConfig.url = server.Url("/values");
    network = {delivery, kTightLimits};
    Install();
  }
  void StartFetch() {
    // The answer may come many frames after this function returns, so it goes into a member and
    // not a local.
    standIns->GetRemoteConfig().Fetch(0s, [this](const sdk::Task& task) { fetched = task; });
  }
  std::string FailureLine(const ScriptedServer& server, const std::string& why) const {
    return "remote configuration: the fetch failed: GET " + server.Url("/values") + ": " + why;
  }

  // Empty until the callback has run. Tests that fetch repeatedly reset it first, or the previous
  // answer would pass for the new one.
  std::optional<sdk::Task> fetched;
};

TEST_F(SlowServerTest, AnsweredAsTheyComeTheFramesGoOnUntilTheDeadlineEndsTheFetch) {
  for (const ServerScript& script : {Silent(), Trickled()}) {
    ScriptedServer server(script);
    UseServer(server, sdk::NetworkDelivery::WhenReady);
    fetched.reset();
    StartFetch();
    engine.Frame(1.0f / 60.0f);
    // Neither script can finish before the 300 ms deadline, so an answer already present here
    // means that the frame blocked.
    EXPECT_FALSE(fetched) << "a frame waited for the server";
    int frames = 1;
    for (; !fetched && frames < 2000; ++frames) {  // the deadline ends it long before 2000 frames of 5 ms
      std::this_thread::sleep_for(5ms);
      engine.Frame(1.0f / 60.0f);
    }
    ASSERT_TRUE(fetched);
    // One pass of the loop brings the count to 2, so more than 2 proves that at least two further
    // frames ran while the fetch was pending.
    EXPECT_GT(frames, 2);
    EXPECT_TRUE(fetched->IsFaulted());
    EXPECT_EQ(log.Lines().back().text, FailureLine(server, "no complete reply within 300 ms"));
  }
}

TEST_F(SlowServerTest, AnsweredOnTheNextFrameTheAnswerLandsAtTheFirstDrainWhateverTheServer) {
  struct Case {
    ServerScript script;
    std::string failure;  // empty: the fetch succeeds
  };
  // The first reply comes after 150 ms, within the deadline, and succeeds. The other two end by
  // the deadline and by the cap.
  const Case cases[] = {
      {{.reply = OkReply(R"({"sec_next_inter": 75})"), .firstDelay = 150ms}, ""},
      {Trickled(), "no complete reply within 300 ms"},
      {{.reply = "HTTP/1.0 200 OK\r\n\r\n", .flood = true}, "the reply body is larger than 1024 bytes"},
  };
  for (const Case& c : cases) {
    ScriptedServer server(c.script);
    UseServer(server, sdk::NetworkDelivery::NextFrame);
    fetched.reset();
    StartFetch();
    // A single drain has to be enough: with NextFrame it waits for the exchange, however that
    // ends.
    Drain();
    ASSERT_TRUE(fetched) << c.failure;
    EXPECT_EQ(fetched->IsFaulted(), !c.failure.empty()) << c.failure;
    if (!c.failure.empty()) {
      EXPECT_EQ(log.Lines().back().text, FailureLine(server, c.failure));
    }
  }
}

TEST_F(SlowServerTest, ShuttingDownGivesUpOnACollectorThatTricklesItsReply) {
  // The reply has 38 bytes, so at 200 ms each it takes about 7.6 s, well past the 200 ms allowed
  // at shut-down but within the 60 s deadline. Only the shut-down limit can end the wait.
  ScriptedServer collector({.reply = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", .byteGap = 200ms});
  settings.analytics.backend = sdk::AnalyticsBackend::Collector;
  settings.analytics.collectorUrl = collector.Url("/events");
  network.limits = {60s, 1024, 200ms};  // the POST alone would take 8 s
  Install();
  standIns->GetAnalytics().Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  standIns->GetAnalytics().ReportEvent("app_closed");
  standIns.reset();
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back(),
            (engine::LogLine{engine::LogLevel::Warning, "analytics: 1 event batch(es) given up: the collector " +
                                                            collector.Url("/events") +
                                                            " did not take them within 200 ms of shutting down"}));
}

}  // namespace
