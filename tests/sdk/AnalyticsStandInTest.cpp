#include <gtest/gtest.h>

#include "engine/storage/TextFile.h"
#include "sdk/analytics/Analytics.h"
#include "tests/sdk/StandInFixture.h"

namespace {

class AnalyticsStandInTest : public sdk_test::StandInFixture {
 protected:
  // A missing file reads as an empty string, so a test that expects no events passes whether or
  // not the file was created.
  std::string EventsFile() { return engine::ReadTextFile(data / "analytics.jsonl").value_or(""); }
};

TEST_F(AnalyticsStandInTest, ActivatedEventsAreWrittenAsJsonLinesAndTraced) {
  standIns->GetAnalytics().Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  ASSERT_TRUE(standIns->GetAnalytics().IsActivated());
  standIns->GetAnalytics().ReportEvent("app_launched");
  // The same parameters take two forms: the file embeds them as a JSON object, the trace keeps
  // them as a string with escaped quotes.
  standIns->GetAnalytics().ReportEvent("interstitial_revenue_paid", R"({"interstitial_ecpm":1.0,"ad_network":"net"})");
  standIns->GetAnalytics().Flush();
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

TEST_F(AnalyticsStandInTest, AfterATornLastLineTheNextEventStartsALineOfItsOwn) {
  for (const std::string& before :
       {std::string("{\"event\":\"session_num"), std::string("{\"event\":\"a\"}\n"), std::string()}) {
    SCOPED_TRACE(before);
    if (!before.empty()) engine::WriteTextFile(data / "analytics.jsonl", before);
    Install();
    standIns->GetAnalytics().Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
    standIns->GetAnalytics().ReportEvent("app_launched");
    standIns->GetAnalytics().Flush();
    // Only the torn text gains a newline: {"event":"session_num is closed off and the new event
    // follows on the next line. The empty check comes first because back() on an empty string is
    // undefined.
    const std::string torn = before.empty() || before.back() == '\n' ? before : before + "\n";
    EXPECT_EQ(EventsFile(), torn + "{\"event\":\"app_launched\",\"parameters\":null}\n");
    // The last case writes no file of its own and relies on this removal.
    std::filesystem::remove(data / "analytics.jsonl");
  }
}

TEST_F(AnalyticsStandInTest, EventsBeforeActivationOrWithBrokenParametersAreTracedButDropped) {
  standIns->GetAnalytics().ReportEvent("too_early");
  standIns->GetAnalytics().Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  standIns->GetAnalytics().ReportEvent("broken", "{\"a\":");
  standIns->GetAnalytics().ReportEvent("not_an_object", "[1]");
  EXPECT_EQ(EventsFile(), "");
  // All three events reach the trace although none reaches the file.
  EXPECT_EQ(trace.size(), 3u);
  EXPECT_EQ(log.Lines(),
            (std::vector<engine::LogLine>{
                {engine::LogLevel::Warning, "analytics: event too_early dropped: the service is not activated"},
                {engine::LogLevel::Warning, "analytics: event broken dropped: its parameters are not a JSON object"},
                {engine::LogLevel::Warning,
                 "analytics: event not_an_object dropped: its parameters are not a JSON object"}}));
}

TEST_F(AnalyticsStandInTest, AKeyThatIsNotAUuidIsRefusedWithoutShowingIt) {
  standIns->GetAnalytics().Activate(sdk::AnalyticsConfig(sdk::ApiKey("top-secret-but-malformed")));
  EXPECT_FALSE(standIns->GetAnalytics().IsActivated());
  // Asserted before the index below, which needs a line to exist.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "analytics: activation refused: the API key is not in UUID form");
}

TEST_F(AnalyticsStandInTest, FreshStandInsForgetTheActivation) {
  standIns->GetAnalytics().Activate(sdk::AnalyticsConfig(settings.analytics.apiKey));
  Install();
  EXPECT_FALSE(standIns->GetAnalytics().IsActivated());
}

}  // namespace
