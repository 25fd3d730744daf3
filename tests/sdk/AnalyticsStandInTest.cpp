#include <gtest/gtest.h>

#include "engine/storage/TextFile.h"
#include "sdk/analytics/Analytics.h"
#include "tests/sdk/StandInFixture.h"

namespace {

using sdk::Analytics;

class AnalyticsStandInTest : public sdk_test::StandInFixture {
 protected:
  std::string EventsFile() { return engine::ReadTextFile(data / "analytics.jsonl").value_or(""); }
};

TEST_F(AnalyticsStandInTest, ActivatedEventsAreWrittenAsJsonLinesAndTraced) {
  Analytics::Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  ASSERT_TRUE(Analytics::IsActivated());
  Analytics::ReportEvent("app_launched");
  Analytics::ReportEvent("interstitial_revenue_paid", R"({"interstitial_ecpm":1.0,"ad_network":"net"})");
  Analytics::Flush();
  EXPECT_EQ(
      EventsFile(),
      "{\"event\":\"app_launched\",\"parameters\":null}\n"
      "{\"event\":\"interstitial_revenue_paid\",\"parameters\":{\"interstitial_ecpm\":1.0,\"ad_network\":\"net\"}}\n");
  EXPECT_EQ(
      trace,
      (std::vector<std::string>{
          R"({"frame":0,"event":"analytics","name":"app_launched","parameters":null})",
          R"({"frame":0,"event":"analytics","name":"interstitial_revenue_paid","parameters":"{\"interstitial_ecpm\":1.0,\"ad_network\":\"net\"}"})"}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnalyticsStandInTest, EventsBeforeActivationOrWithBrokenParametersAreTracedButDropped) {
  Analytics::ReportEvent("too_early");
  Analytics::Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  Analytics::ReportEvent("broken", "{\"a\":");
  Analytics::ReportEvent("not_an_object", "[1]");
  EXPECT_EQ(EventsFile(), "");
  EXPECT_EQ(trace.size(), 3u);
  EXPECT_EQ(log.Lines(),
            (std::vector<engine::LogLine>{
                {engine::LogLevel::Warning, "analytics: event too_early dropped: the service is not activated"},
                {engine::LogLevel::Warning, "analytics: event broken dropped: its parameters are not a JSON object"},
                {engine::LogLevel::Warning,
                 "analytics: event not_an_object dropped: its parameters are not a JSON object"}}));
}

TEST_F(AnalyticsStandInTest, AKeyThatIsNotAUuidIsRefusedWithoutShowingIt) {
  Analytics::Activate(sdk::AnalyticsConfig(sdk::ApiKey("top-secret-but-malformed")));
  EXPECT_FALSE(Analytics::IsActivated());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "analytics: activation refused: the API key is not in UUID form");
}

TEST_F(AnalyticsStandInTest, ShuttingDownForgetsTheActivation) {
  Analytics::Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  sdk::ShutDownStandIns();
  EXPECT_FALSE(Analytics::IsActivated());
}

}  // namespace
