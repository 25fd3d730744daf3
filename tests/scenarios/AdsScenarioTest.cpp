// Advertising through the real `zelvorn run` on the game's level scene: when the remote values
// start the banner and the interstitial cycle, the popup before each cycle ad, the rewarded
// button's skip to the next level, revenue in the events file, every ad fault, and determinism.
#include "tests/scenarios/AdsScenario.h"

namespace {

using namespace ads_scenario;

const std::string kClickSkip = "11 click " + kSkip + "\n";  // the button is offered after 10 s of play

TEST_F(AdsScenario, RemoteValuesReadyFiveSecondsInGiveTheBannerAtFifteenAndTheFirstAttemptAtTwentyFive) {
  const AdsRun run = Play(30, nullptr, Settings([](json& s) { s["appServices"]["remoteConfig"]["fetchLatency"] = 5; }));
  EXPECT_NEAR(run.ValuesSeen(), 5.0, 0.05);
  const double start = run.FirstTime("ads_cycles_start");
  const double banner = run.FirstTime("ads_banner");
  const double attempt = run.FirstTime("ads_attempt");
  // Values ready at 5.0 s are noticed by about 5.35 s. Adding the waits of 10 s and 20 s gives the
  // windows of 15.0 to 15.4 and 25.0 to 25.4 checked below.
  EXPECT_LE(start - run.ValuesSeen(), 0.34 + kFrame) << "seen at the next look, 0.33 s apart";
  EXPECT_NEAR(banner - start, 10.0, kFrame + 1e-9);
  EXPECT_NEAR(attempt - start, 20.0, kFrame + 1e-9);
  EXPECT_GE(banner, 15.0);
  EXPECT_LE(banner, 15.4);
  EXPECT_GE(attempt, 25.0);
  EXPECT_LE(attempt, 25.4);
  EXPECT_NEAR(run.SecondsOf(run.Ads("created", "banner").at(0)), banner, 1e-9);
  EXPECT_NEAR(run.SecondsOf(run.Ads("displayed", "interstitial").at(0)), attempt + 2.0, 0.05)
      << "announced by the popup's 2 s";
}

TEST_F(AdsScenario, RemoteValuesChangeTheTimes) {
  // The remote values file: the banner the pass after the values are seen, the first ad 5 s later.
  const AdsRun run = Play(12, {{"start_banner", 0}, {"sec_first_inter", 5}}, Settings());
  const int start = run.First("ads_cycles_start");
  // First gives a negative number when there is no such event, which must not be used as an index.
  ASSERT_GE(start, 0);
  const double seen = run.SecondsOf(run.events[start]);
  EXPECT_NEAR(run.FirstTime("ads_banner") - seen, kFrame, 1e-9);
  EXPECT_NEAR(run.FirstTime("ads_attempt") - seen, 5.0, kFrame + 1e-9);
}

TEST_F(AdsScenario, NoInterstitialEverReadyMeansAnAttemptEverySixtySecondsAndNeverAPopup) {
  const AdsRun run = Play(150, nullptr, Settings([](json& s) { s["ads"]["network"]["fillRate"] = 0; }));
  const std::vector<json> attempts = run.Events("ads_attempt");
  // With a first attempt a little after 20 s, the next two fall near 80 s and 140 s, and a fourth
  // would lie beyond the 150 s played.
  ASSERT_EQ(attempts.size(), 3u);
  for (const json& attempt : attempts) EXPECT_FALSE(attempt["ready"]);
  EXPECT_NEAR(run.SecondsOf(attempts[1]) - run.SecondsOf(attempts[0]), 60.0, kFrame + 1e-9);
  EXPECT_NEAR(run.SecondsOf(attempts[2]) - run.SecondsOf(attempts[1]), 60.0, kFrame + 1e-9);
  EXPECT_TRUE(run.Events("active", kPopup).empty());
  EXPECT_TRUE(run.Ads("displayed").empty());
}

TEST_F(AdsScenario, ThePopupCountsDownTwoSecondsBeforeEachCycleAd) {
  const AdsRun run = Play(120, nullptr, Settings());
  const std::vector<json> attempts = run.Events("ads_attempt");
  const std::vector<json> opened = run.Events("active", kPopup);
  const std::vector<json> shown = run.Ads("displayed", "interstitial");
  // In 120 s there is room for two cycles. Each opens and closes the popup once, so the active
  // events come in pairs: the opening of cycle i at 2i and its closing at 2i + 1.
  ASSERT_EQ(attempts.size(), 2u);
  ASSERT_EQ(opened.size(), 4u);
  ASSERT_EQ(shown.size(), 2u);
  std::vector<std::string> labels;
  for (const json& e : run.Events("label", kPopup + "/Timer Text")) labels.push_back(e["text"]);
  EXPECT_EQ(labels, (std::vector<std::string>{"00:02", "00:01", "00:02", "00:01"}));
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(opened[2 * i]["active"], true);
    EXPECT_EQ(opened[2 * i]["frame"], attempts[i]["frame"]) << "opened by the attempt itself";
    EXPECT_EQ(opened[2 * i + 1]["active"], false);
    // Each 1-s step is first counted down in the frame after it was scheduled.
    EXPECT_NEAR(run.SecondsOf(opened[2 * i + 1]) - run.SecondsOf(opened[2 * i]), 2.0, 2 * kFrame + 1e-9);
    EXPECT_EQ(shown[i]["frame"], opened[2 * i + 1]["frame"]) << "the ad comes as the popup closes";
  }
  // The next attempt is 60 s after the first ad closed.
  EXPECT_NEAR(run.SecondsOf(attempts[1]) - run.SecondsOf(run.Ads("hidden", "interstitial").at(0)), 60.0, 0.05);
}

TEST_F(AdsScenario, TheSkipButtonMovesOnToTheNextLevelAfterAWatchedAdOnly) {
  struct Case {
    std::string name;
    float interReward;
    std::string viewer;  // script line at 12 s, after the click at 11 s
    std::string format;  // the ad shown
    bool nextLevel;
  };
  const Case cases[] = {
      {"rewarded watched", 0.0f, "", "rewarded", true},
      {"rewarded closed early", 0.0f, "12 ad close\n", "rewarded", false},
      {"interstitial in its place, watched", 1.0f, "", "interstitial", true},
      {"interstitial in its place, closed early", 1.0f, "12 ad close\n", "interstitial", true},
  };
  for (const Case& c : cases) {
    // The cycle's first interstitial comes after the asked-for ad has run.
    const AdsRun run = Play(25, {{"inter_reward", c.interReward}, {"sec_first_inter", 60}}, Settings(),
                            kClickSkip + c.viewer, 1, "case" + std::to_string(&c - cases));
    ASSERT_EQ(run.Ads("displayed").size(), 1u) << c.name;
    EXPECT_EQ(run.Ads("displayed")[0]["format"], c.format) << c.name;
    EXPECT_TRUE(run.Events("active", kPopup).empty()) << c.name << ": asked-for ads get no popup";
    int analyticsClicks = 0;
    for (const json& e : run.Events("analytics")) analyticsClicks += e["name"] == "ad_button_clicked";
    EXPECT_EQ(analyticsClicks, 1) << c.name;
    EXPECT_EQ(run.SceneLoads(), c.nextLevel ? 2 : 1) << c.name;
    const std::vector<json> levelWrites = run.Events("pref");
    bool raised = false;
    for (const json& write : levelWrites)
      raised = raised || (write["key"] == "Levels_Levels_System" && write["value"] == "1");
    EXPECT_EQ(raised, c.nextLevel) << c.name;
    if (c.nextLevel) {
      // The reward (or the interstitial's close) moves the level on in the frame it is heard.
      const json end = c.format == "rewarded" ? run.Ads("reward").at(0) : run.Ads("hidden").at(0);
      EXPECT_EQ(run.Events("scene_load").at(1)["frame"], end["frame"].get<int>() + 1) << c.name;
    }
  }
}

TEST_F(AdsScenario, RevenueReachesTheEventsFileWithItsTypeEcpmAndNetwork) {
  const AdsRun run = Play(40, {{"inter_reward", 0}}, Settings(), kClickSkip);
  std::vector<json> paid;
  for (const json& e : run.Ads("revenue")) paid.push_back(e);
  std::vector<json> written;
  std::istringstream lines(run.analyticsFile);
  for (std::string line; std::getline(lines, line);) {
    const json event = json::parse(line);
    if (event["event"].get<std::string>().ends_with("_revenue_paid")) written.push_back(event);
  }
  const std::vector<json> displayed = run.Ads("displayed");
  ASSERT_EQ(displayed.size(), 2u) << "the rewarded ad, then the first cycle interstitial";
  ASSERT_EQ(written.size(), 2u) << "banner revenue is not reported";
  const std::pair<std::string, std::string> formats[] = {{"rewarded", "rewarded_video"},
                                                         {"interstitial", "interstitial"}};
  for (size_t i = 0; i < 2; ++i) {
    const auto& [format, type] = formats[i];
    EXPECT_EQ(written[i]["event"], type + "_revenue_paid");
    double revenue = 0;
    for (const json& e : paid)
      if (e["format"] == format) revenue = e["revenue"];
    EXPECT_DOUBLE_EQ(written[i]["parameters"][type + "_ecpm"].get<double>(), revenue * 1000.0);
    EXPECT_EQ(written[i]["parameters"]["ad_network"], displayed[i]["network"]);
    EXPECT_TRUE(written[i]["parameters"].contains("device_id"));
  }
}

TEST_F(AdsScenario, EveryAdFaultLeavesTheGamePlayable) {
  struct Case {
    std::string fault;
    bool buttonShows;  // an ad is ready, though it will not show
  };
  const Case cases[] = {
      {"never_initialised", false}, {"loads_fail", false}, {"displays_fail", true}, {"stale_at_show", true}};
  for (const Case& c : cases) {
    // The click is refused while the button is hidden; once shown it shows no ad and skips nothing.
    const AdsRun run =
        Play(30, nullptr, Settings([&](json& s) { s["ads"]["fault"] = c.fault; }), kClickSkip + "26 tap\n", 1, c.fault);
    EXPECT_EQ(run.exitCode, 0) << c.fault;
    EXPECT_TRUE(run.Ads("displayed").empty()) << c.fault;
    EXPECT_EQ(run.Events("ui_click", kSkip).size(), c.buttonShows ? 1u : 0u) << c.fault;
    ASSERT_EQ(run.Events("paste").size(), 1u) << c.fault << ": the tap after the ad attempt still plays";
    EXPECT_GE(run.SecondsOf(run.Events("paste")[0]), 26.0) << c.fault;
    EXPECT_EQ(run.SceneLoads(), 1) << c.fault << ": no level skipped without an ad";
    int errors = 0;
    for (const json& e : run.Events("log")) errors += e["level"] == "error";
    EXPECT_EQ(errors, c.buttonShows ? 0 : 1) << c.fault << ": only the refused click";
  }
}

TEST_F(AdsScenario, TheOtherServicesFaultsKeepTheAdCyclesOffAndTheGamePlayable) {
  const std::pair<std::string, std::function<void(json&)>> cases[] = {
      {"dependencies missing", [](json& s) { s["appServices"]["dependencyStatus"] = "missing"; }},
      {"fetch fails", [](json& s) { s["appServices"]["remoteConfig"]["fetchFault"] = "fail"; }},
      {"fetch pending", [](json& s) { s["appServices"]["remoteConfig"]["fetchFault"] = "pending"; }},
      {"no device id", [](json& s) { s["analytics"]["startupParametersError"] = "offline"; }},
  };
  int index = 0;
  for (const auto& [name, edit] : cases) {
    // The tap comes after the first cycle ad, where the cycles run: under it, it would reach nothing.
    const AdsRun run = Play(36, nullptr, Settings(edit), "34 tap\n", 1, "other" + std::to_string(index++));
    EXPECT_EQ(run.exitCode, 0) << name;
    const bool remoteValues = name == "no device id";
    EXPECT_EQ(run.First("ads_cycles_start") >= 0, remoteValues) << name << ": the cycles wait for the remote values";
    ASSERT_EQ(run.Events("paste").size(), 1u) << name;
    EXPECT_GE(run.SecondsOf(run.Events("paste")[0]), 34.0) << name;
  }
}

TEST_F(AdsScenario, TheSameSeedAndDataGiveTheSameTraceAndAnotherSeedOtherAds) {
  // One data folder (its install id, its launch count), copied for each run.
  Play(1, nullptr, Settings(), "", 1, "first");
  auto trace = [&](uint64_t seed, const std::string& name) {
    fs::create_directories(temp / name);
    fs::copy(temp / "first" / "data", temp / name / "data", fs::copy_options::recursive);
    Play(90, nullptr, Settings(), kClickSkip, seed, name);
    std::string text = app_test::ReadFile(temp / name / "trace.jsonl");
    return text;
  };
  const std::string first = trace(4, "a");
  EXPECT_NE(first.find("\"what\":\"displayed\""), std::string::npos);
  EXPECT_TRUE(first == trace(4, "b")) << "two runs of seed 4 differ";
  const std::string other = trace(5, "c");
  auto ads = [](const std::string& text) { return text.substr(text.find("\"event\":\"ad\"")); };
  EXPECT_NE(ads(other), ads(first)) << "the ad network draws from the seed";
}

}  // namespace
