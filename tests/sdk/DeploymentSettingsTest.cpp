/*
 * Checks how the text of a settings file becomes either settings or one error message. Most tests
 * start from the sample file as JSON, change one thing, and run the result through the parser,
 * comparing the whole message where it matters. A message begins with the file's name and goes on
 * to the setting's path where there is one. The API key is held apart: it can be compared and
 * revealed on request, but printing replaces it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sdk/DeploymentSettings.h"
#include "sdk/ValueForms.h"

namespace {

using nlohmann::json;
using sdk::ParseDeploymentSettings;

const std::filesystem::path kSample = ZELVORN_SOURCE_DIR "/config/settings.json";

// Reads the file anew on each call, so a test can edit its copy without touching the next one. A
// file that is not JSON throws here, before the parser under test is reached.
json Sample() { return json::parse(std::ifstream(kSample)); }

// The second argument is the name that messages begin with, the third the folder from which
// relative paths count. Neither has to exist on disk, since the text is passed in.
sdk::SettingsLoad Parse(const json& settings) {
  return ParseDeploymentSettings(settings.dump(), "settings.json", "/deploy");
}

TEST(DeploymentSettingsTest, TheSampleFileHoldsTheEmbeddedDefaults) {
  const sdk::SettingsLoad load = sdk::LoadDeploymentSettings(kSample);
  ASSERT_TRUE(load.settings) << load.error;
  const sdk::DeploymentSettings defaults = sdk::DefaultDeploymentSettings();
  // The key needs its own comparison: ToString() replaces it by a placeholder, so two different
  // keys would print alike.
  EXPECT_EQ(load.settings->analytics.apiKey, defaults.analytics.apiKey);
  EXPECT_EQ(sdk::ToString(*load.settings), sdk::ToString(defaults));
}

TEST(DeploymentSettingsTest, ValuesOfTheWrongFormAreRefusedNamingFileAndSetting) {
  // One edit to a valid file and the message it must cause, without the file's name, which the
  // loop puts in front.
  struct Case {
    std::function<void(json&)> edit;
    std::string error;
  };
  const std::string uuid = "expected a UUID (8-4-4-4-12 hexadecimal digits)";
  const std::string adUnit = "expected an ad unit id (16 lower-case hexadecimal digits)";
  const std::string url = "expected an http:// URL (http://host[:port][/path])";
  // The first three keys break the UUID form in different ways: one digit short, the right length
  // with its hyphens misplaced, and a letter that is not hexadecimal. Names are matched with their
  // case, so "apikey" is unknown even though "apiKey" is present. A setting that is left out gets
  // the same expectation as a malformed one, with a note that it is missing. Some cases join two
  // settings: the "collector" backend and the "url" source each need an address of their own.
  const Case cases[] = {
      {[](json& s) { s["analytics"]["apiKey"] = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f"; }, "analytics.apiKey: " + uuid},
      {[](json& s) { s["analytics"]["apiKey"] = "0f1e2d3c4b5a-4978-8695-a4b3c2d1e0f9-"; }, "analytics.apiKey: " + uuid},
      {[](json& s) { s["analytics"]["apiKey"] = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0fg"; }, "analytics.apiKey: " + uuid},
      {[](json& s) { s["analytics"].erase("apiKey"); }, "analytics.apiKey: " + uuid + ", but it is missing"},
      {[](json& s) { s["analytics"]["apiKey"] = 5; }, "analytics.apiKey: expected text"},
      {[](json& s) { s["analytics"]["apikey"] = "typo"; }, "analytics.apikey: unknown setting"},
      {[](json& s) { s["analytics"]["backend"] = "ftp"; }, R"(analytics.backend: expected one of "file", "collector")"},
      {[](json& s) { s["analytics"]["backend"] = "collector"; },
       R"(analytics.collectorUrl: expected an http:// URL for the "collector" backend)"},
      {[](json& s) { s["analytics"]["collectorUrl"] = "https://collector.example/events"; },
       "analytics.collectorUrl: " + url},
      {[](json& s) { s["analytics"] = json::array(); }, "analytics: expected an object"},
      {[](json& s) { s.erase("ads"); }, "ads: expected an object, but it is missing"},
      {[](json& s) { s["ads"]["bannerUnitId"] = "A1B2C3D4E5F60718"; }, "ads.bannerUnitId: " + adUnit},
      {[](json& s) { s["ads"]["interstitialUnitId"] = "b2c3d4e5f607182"; }, "ads.interstitialUnitId: " + adUnit},
      {[](json& s) { s["ads"].erase("rewardedUnitId"); }, "ads.rewardedUnitId: " + adUnit + ", but it is missing"},
      {[](json& s) { s["appServices"]["dependencyStatus"] = "gone"; },
       R"(appServices.dependencyStatus: expected one of "available", "missing", "update_required", "disabled", "invalid")"},
      {[](json& s) { s["appServices"]["remoteConfig"]["source"] = "url"; },
       R"(appServices.remoteConfig.url: expected an http:// URL for the "url" source)"},
      {[](json& s) { s["appServices"]["remoteConfig"]["url"] = "http://:8080/values"; },
       "appServices.remoteConfig.url: " + url},
      {[](json& s) { s["appServices"]["remoteConfig"]["fetchFault"] = "explode"; },
       R"(appServices.remoteConfig.fetchFault: expected one of "none", "fail", "cancel", "pending")"},
      {[](json& s) { s["extra"] = 1; }, "extra: unknown setting"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one edit cannot cause the error of the next.
    json settings = Sample();
    c.edit(settings);
    const sdk::SettingsLoad load = Parse(settings);
    EXPECT_FALSE(load.settings) << c.error;
    EXPECT_EQ(load.error, "settings.json: " + c.error);
  }
}

TEST(DeploymentSettingsTest, OptionalSettingsTakeTheirWordsAndRelativeFilesCountFromTheSettingsFolder) {
  json settings = Sample();
  // This section may be left out as a whole and then takes its defaults, unlike "ads", whose
  // absence is refused above.
  settings.erase("appServices");
  // Replaces the whole section, so the backend falls back to its default too. The braces hold a
  // name and a value, which the JSON library turns into an object. Upper-case digits are accepted
  // in a UUID, while an ad unit id has to be in lower case.
  settings["analytics"] = {{"apiKey", "ABCDEF01-2345-4678-9ABC-DEF012345678"}};
  ASSERT_TRUE(Parse(settings).settings) << Parse(settings).error;
  EXPECT_EQ(Parse(settings).settings->appServices.dependencyStatus, sdk::DependencyStatus::Available);

  settings["analytics"]["backend"] = "collector";
  settings["analytics"]["collectorUrl"] = "http://127.0.0.1:8125/events";
  settings["appServices"] = {
      {"dependencyStatus", "update_required"},
      {"remoteConfig",
       {{"source", "url"}, {"url", "http://config.local/v1"}, {"file", "values.json"}, {"fetchFault", "pending"}}}};
  const sdk::SettingsLoad load = Parse(settings);
  ASSERT_TRUE(load.settings) << load.error;
  EXPECT_EQ(load.settings->analytics.backend, sdk::AnalyticsBackend::Collector);
  EXPECT_EQ(load.settings->appServices.dependencyStatus, sdk::DependencyStatus::UpdateRequired);
  EXPECT_EQ(load.settings->appServices.remoteConfig.source, sdk::RemoteConfigSource::Url);
  EXPECT_EQ(load.settings->appServices.remoteConfig.fetchFault, sdk::FetchFault::Pending);
  // "values.json" is relative and is joined to the folder that Parse() passes, "/deploy".
  EXPECT_EQ(load.settings->appServices.remoteConfig.file, std::filesystem::path("/deploy/values.json"));
}

TEST(DeploymentSettingsTest, TheApiKeyNeverShowsInMessagesOrPrintedSettings) {
  const std::string key = sdk::DefaultDeploymentSettings().analytics.apiKey.Reveal();
  // Broken JSON right after the key: the parser's own message would quote it.
  const std::string broken = R"({"analytics": {"apiKey": ")" + key + R"(" ,, }})";
  const sdk::SettingsLoad load = ParseDeploymentSettings(broken, "settings.json", "/deploy");
  // Bytes count from 1: 26 up to and including the key's opening quote, 36 for the key, then the
  // closing quote at 63, a space, and the commas at 65 and 66. The second comma is where a
  // setting's name should begin. The position is given in place of the text around it, which would
  // show the key.
  EXPECT_EQ(load.error, "settings.json: not valid JSON (at byte 66)");

  json settings = Sample();
  // One digit too many, so the key is refused for its form. The message may say what was expected
  // but must not repeat what was found.
  settings["analytics"]["apiKey"] = key + "0";
  EXPECT_EQ(Parse(settings).error.find(key), std::string::npos);

  const std::string printed = sdk::ToString(sdk::DefaultDeploymentSettings());
  EXPECT_EQ(printed.find(key), std::string::npos);
  // The placeholder has to be there as well: leaving the setting out would also hide the key, but
  // would not show that one is set.
  EXPECT_NE(printed.find(R"("apiKey":"<redacted>")"), std::string::npos) << printed;
  std::ostringstream streamed;
  streamed << sdk::DefaultDeploymentSettings().analytics.apiKey;
  EXPECT_EQ(streamed.str(), "<redacted>");
}

TEST(DeploymentSettingsTest, TextNoSettingsCanHoldIsRefusedNamingTheSettingWhereItCan) {
  using namespace std::string_literals;
  const std::string sample = Sample().dump();
  // Both numbers follow the JSON grammar but exceed what a double can hold, about 1.8e308. The
  // position is that of the number's last character: 1e400 fills bytes 38 to 42. In the last case
  // the s suffix matters, since a plain literal would end at its first NUL and add nothing to the
  // sample. The first NUL is the one reported, one byte past the sample's end.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"appServices": {"dependencyStatus": 1e400}})",
       "settings.json: appServices.dependencyStatus: a number too large to hold (at byte 42)"},
      {R"({"ads": -1e999})", "settings.json: ads: a number too large to hold (at byte 14)"},
      {sample + "\0\0"s,
       "settings.json: a NUL byte, which JSON text cannot hold (at byte " + std::to_string(sample.size() + 1) + ")"},
  };
  for (const auto& [text, error] : cases) {
    const sdk::SettingsLoad load = ParseDeploymentSettings(text, "settings.json", "/deploy");
    EXPECT_FALSE(load.settings) << text;
    EXPECT_EQ(load.error, error);
  }
}

TEST(DeploymentSettingsTest, AMissingFileIsNamed) {
  const sdk::SettingsLoad load = sdk::LoadDeploymentSettings("/no/such/settings.json");
  EXPECT_FALSE(load.settings);
  // Looks for the path alone and leaves the rest of the message open.
  EXPECT_NE(load.error.find("/no/such/settings.json"), std::string::npos) << load.error;
}

TEST(ValueFormsTest, UrlsAreHttpWithAHostAndAnOptionalPortAndPath) {
  const auto url = sdk::ParseHttpUrl("http://127.0.0.1:8125/v1/events?app=zelvorn");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->host, "127.0.0.1");
  EXPECT_EQ(url->port, 8125);
  // The query stays part of the path; it is not split off.
  EXPECT_EQ(url->path, "/v1/events?app=zelvorn");
  const auto bare = sdk::ParseHttpUrl("http://config.local");
  ASSERT_TRUE(bare);
  // Without a port the HTTP default applies, and without a path the root, so a caller need not
  // handle either being absent.
  EXPECT_EQ(bare->port, 80);
  EXPECT_EQ(bare->path, "/");
  // The ports lie on the edges: 0 and 65536 are just outside the range 1 to 65535. "80x" shows
  // that digits followed by something else do not count as a port, and "host:" that a colon needs
  // one.
  for (const char* refused :
       {"https://config.local/", "http://", "http:///path", "http://host:0/", "http://host:65536/", "http://host:80x/",
        "http://host:/", "http://ho st/", "http://host/a b", "ftp://host/"})
    EXPECT_FALSE(sdk::ParseHttpUrl(refused)) << refused;
}

}  // namespace

namespace {

TEST(DeploymentSettingsTest, TheSimulatedAdNetworkAndItsFaultAreReadAndOutOfRangeNumbersRefused) {
  json settings = Sample();
  // Braces mean different things here: a name followed by a value becomes a member of the object,
  // two numbers become a list of two, and {"Fen"} a list with one name. The ranges touch their
  // limits, with a minimum of 0 and a minimum equal to the maximum, and whole numbers are accepted
  // where fractions are.
  settings["ads"]["network"] = {{"fillRate", 0.25},         {"loadLatency", {0, 4.5}}, {"networks", {"Fen"}},
                                {"staleAfter", 30},         {"adLength", {3, 3}},      {"closeEarlyRate", 1},
                                {"displayFailureRate", 0.5}};
  settings["ads"]["fault"] = "stale_at_show";
  settings["appServices"]["remoteConfig"]["fetchLatency"] = 5;
  const sdk::SettingsLoad load = Parse(settings);
  ASSERT_TRUE(load.settings) << load.error;
  const sdk::AdNetworkSettings& network = load.settings->ads.network;
  // 0.25 is exact in binary, as is 4.5 below, so comparing the floats for equality is sound.
  EXPECT_EQ(network.fillRate, 0.25f);
  EXPECT_EQ(network.loadLatency, (sdk::SecondsRange{0.0f, 4.5f}));
  EXPECT_EQ(network.networks, std::vector<std::string>{"Fen"});
  EXPECT_EQ(network.revenue, sdk::AdNetworkSettings().revenue) << "unset numbers keep their defaults";
  EXPECT_EQ(load.settings->ads.fault, sdk::AdFault::StaleAtShow);
  EXPECT_EQ(load.settings->appServices.remoteConfig.fetchLatency, 5.0f);

  // The lower limit depends on the setting: a banner refresh of 0 is refused because it starts at
  // 1, while a fetch latency may be 0 and is refused only below that. A range is also refused when
  // its ends are swapped, as in [3, 1].
  const std::pair<std::function<void(json&)>, std::string> refused[] = {
      {[](json& s) { s["ads"]["network"]["fillRate"] = 1.5; }, "ads.network.fillRate: expected a number from 0 to 1"},
      {[](json& s) { s["ads"]["network"]["fillRate"] = "high"; },
       "ads.network.fillRate: expected a number from 0 to 1"},
      {[](json& s) {
         s["ads"]["network"]["loadLatency"] = {3, 1};
       },
       "ads.network.loadLatency: expected [min, max] with 0 <= min <= max <= 3600"},
      {[](json& s) {
         s["ads"]["network"]["adLength"] = {-1, 1};
       },
       "ads.network.adLength: expected [min, max] with 0 <= min <= max <= 3600"},
      {[](json& s) { s["ads"]["network"]["networks"] = json::array(); },
       "ads.network.networks: expected a list of one or more network names"},
      {[](json& s) { s["ads"]["network"]["bannerRefresh"] = 0; },
       "ads.network.bannerRefresh: expected a number from 1 to 3600"},
      {[](json& s) { s["ads"]["network"]["fill"] = 1; }, "ads.network.fill: unknown setting"},
      {[](json& s) { s["ads"]["fault"] = "sometimes"; },
       R"(ads.fault: expected one of "none", "never_initialised", "loads_fail", "displays_fail", "stale_at_show")"},
      {[](json& s) { s["appServices"]["remoteConfig"]["fetchLatency"] = -1; },
       "appServices.remoteConfig.fetchLatency: expected a number from 0 to 3600"},
  };
  for (const auto& [edit, error] : refused) {
    json broken = Sample();
    edit(broken);
    // Compares the full message, so a bad number has to be reported under its complete path and
    // with its own limits.
    EXPECT_EQ(Parse(broken).error, "settings.json: " + error);
  }
}

}  // namespace
