// The ads manager: its static operations with and without a manager, the wait for the remote
// values, the banner timer, the interstitial cycle with the popup, the remote switch between
// rewarded ads and interstitials, and stopping ads.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "ads/AdsManager.h"
#include "ads/UIPopupAdsWarning.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "tests/ads/AdsFixture.h"
#include "tests/ads/FakeProvider.h"

namespace {

using ads_test::FakeProvider;

// Drives the manager in frames of fixed length against a fake whose readiness is set, and whose
// ads are closed, by hand. Times are taken from the engine's trace, shows and readiness questions
// from the fake's lists.
class AdsManagerTest : public ads_test::AdsFixture {
 protected:
  // Remote values from the stand-in's file, fetched and copied as at start-up.
  void RemoteValues(const nlohmann::json& values) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the fetch below reads it.
    std::ofstream(data / "remote_config.json") << values.dump();
    RemoteConfigStore::Initialize();  // the stand-in reads its file anew at every fetch
    // 0.1 s is 6.4 frames, so seven frames run, in which the fetch and activation callbacks must
    // arrive.
    Seconds(0.1f);
    ASSERT_TRUE(RemoteConfigStore::ValuesReady());
  }
  // A started manager on the service object whose provider is `fake`, with a popup when asked.
  AdsManager& Started(bool withPopup = false) {
    engine::SceneObject& services = *engine.Find("/Services");
    manager = &services.AddComponent<AdsManager>();
    if (withPopup) {
      engine::SceneObject& popup = engine.CreateObject("Popup", &services.GetTransform());
      manager->_adsWarning = &popup.AddComponent<UIPopupAdsWarning>();
      // Switched off at the start, so that an active popup later can only mean that it was opened
      // during the test.
      popup.SetActive(false);
    }
    // Initialize runs first, so that the fake replaces whatever provider is there by then. The raw
    // pointer stays usable because the manager owns the fake from then on.
    manager->Initialize();
    auto owned = std::make_unique<FakeProvider>();
    fake = owned.get();
    manager->provider = std::move(owned);
    return *manager;
  }
  // Turns the frame number of each trace event of this kind into seconds: frame 128 at 1/64 s
  // gives 2.0.
  std::vector<double> Times(const std::string& kind) const {
    std::vector<double> times;
    for (const std::string& line : trace) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["event"] == kind) times.push_back(event["frame"].get<double>() * ads_test::kFrame);
    }
    return times;
  }

  AdsManager* manager = nullptr;
  FakeProvider* fake = nullptr;
};

TEST_F(AdsManagerTest, WithoutAManagerShowsReportNotShownAtOnceAndNothingIsReady) {
  std::vector<bool> completions;
  AdsManager::ShowInterstitial([&](bool shown) { completions.push_back(shown); }, true);
  AdsManager::ShowRewarded([&](bool shown) { completions.push_back(shown); });
  AdsManager::ShowInterstitial({}, false);  // an empty completion is skipped
  bool granted = false;
  AdsManager::ShowRewardedOrInterstitial([&] { granted = true; });
  // Both completions have run before their calls returned, since no frame has passed here.
  EXPECT_EQ(completions, (std::vector<bool>{false, false}));
  EXPECT_FALSE(granted);
  EXPECT_FALSE(AdsManager::IsVideoAdReady());
  AdsManager::StopAds();
}

TEST_F(AdsManagerTest, NothingStartsUntilTheRemoteValuesAreSeenThenTheBannerAndTheCycleRunSideBySide) {
  Started();
  Seconds(5.0f);
  EXPECT_TRUE(fake->calls.empty());
  EXPECT_EQ(scheduler->PendingJobCount(), 1u) << "one look every 0.33 s, never more";
  RemoteValues({{"start_banner", 1}, {"sec_first_inter", 2}, {"sec_next_inter", 3}});
  const double seen = engine.GetTime().Now();
  Seconds(9.0f);
  ASSERT_EQ(Times("ads_cycles_start").size(), 1u);
  const double start = Times("ads_cycles_start")[0];
  // The cycle may have started already during the 0.1 s that RemoteValues runs, which makes the
  // difference negative, so only the upper bound is checked: one 0.33 s interval and a little
  // slack.
  EXPECT_LE(start - seen, 0.34);
  ASSERT_EQ(Times("ads_banner").size(), 1u);
  // The tolerance of 0.02 s is just over one frame (1/64 s, about 0.016).
  EXPECT_NEAR(Times("ads_banner")[0] - start, 1.0, 0.02);
  // No interstitial ever ready: an attempt 2 s after the start, then every 3 s.
  const std::vector<double> attempts = Times("ads_attempt");
  // The attempts fall 2, 5 and 8 s after the start; the next, at 11 s, lies beyond the 9 s that
  // were run.
  ASSERT_EQ(attempts.size(), 3u);
  EXPECT_NEAR(attempts[0] - start, 2.0, 0.02);
  EXPECT_NEAR(attempts[1] - attempts[0], 3.0, 0.02);
  EXPECT_NEAR(attempts[2] - attempts[1], 3.0, 0.02);
  EXPECT_EQ(fake->calls, std::vector<std::string>{"banner"});
}

TEST_F(AdsManagerTest, ACycleAdComesTwoSecondsAfterThePopupOpensAndTheNextAttemptAfterItCloses) {
  AdsManager& ads = Started(true);
  UIPopupAdsWarning& popup = *ads._adsWarning;
  RemoteValues({{"sec_first_inter", 1}, {"sec_next_inter", 4}, {"start_banner", 100}});
  fake->interstitialReady = true;
  // Long enough for the look at the remote values (up to 0.33 s) and the first delay of 1 s, but
  // too short for the popup's 2 s to end as well.
  Seconds(1.5f);
  ASSERT_EQ(Times("ads_attempt").size(), 1u);
  EXPECT_TRUE(popup.Object().ActiveSelf());
  EXPECT_TRUE(fake->calls.empty());
  fake->interstitialReady = false;  // gone stale during the countdown: not asked again
  // Emptied so that a readiness question asked at the end of the countdown would show up below.
  fake->asked.clear();
  Seconds(2.0f);
  EXPECT_FALSE(popup.Object().ActiveSelf());
  EXPECT_EQ(fake->calls, std::vector<std::string>{"interstitial"});
  EXPECT_TRUE(fake->asked.empty());
  // 5 s is more than sec_next_inter's 4 s, so an interval counted from the show instead of the
  // close would give a second attempt here.
  Seconds(5.0f);
  EXPECT_EQ(Times("ads_attempt").size(), 1u) << "the next attempt waits for the close";
  RunCallback(fake->shown.onHidden);
  // 3.9 s stops just short of the 4 s interval and the 0.2 s below passes it, which pins the count
  // to the moment of the close.
  Seconds(3.9f);
  EXPECT_EQ(Times("ads_attempt").size(), 1u);
  Seconds(0.2f);
  EXPECT_EQ(Times("ads_attempt").size(), 2u);
}

TEST_F(AdsManagerTest, AnAdThatNeverClosesEndsTheCycleAndNothingPilesUp) {
  Started();  // no popup: the ad comes at once
  RemoteValues({{"sec_first_inter", 1}, {"sec_next_inter", 1}, {"start_banner", 0}});
  fake->interstitialReady = true;
  Seconds(2.0f);
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"banner", "interstitial"}));
  // Thirty times the 1 s interval passes without onHidden being run. The close is what schedules
  // the next attempt, so there is still one attempt and no job is left waiting.
  Seconds(30.0f);
  EXPECT_EQ(Times("ads_attempt").size(), 1u);
  EXPECT_EQ(scheduler->PendingJobCount(), 0u);
}

TEST_F(AdsManagerTest, TheRemoteSwitchChoosesBetweenRewardedAdsAndInterstitials) {
  struct Case {
    float interReward;
    bool interstitialReady, rewardedReady;
    std::string shown;  // the show asked of the provider
  };
  // At 1 a ready interstitial is preferred, at 0 a ready rewarded ad; when the preferred kind is
  // not ready, the other one is shown. In the 0.5 row only the rewarded ad is ready, so that is
  // the one expected.
  const Case cases[] = {
      {1.0f, true, true, "interstitial"},  {0.0f, true, true, "rewarded"},  {1.0f, false, true, "rewarded"},
      {0.0f, true, false, "interstitial"}, {0.5f, false, true, "rewarded"},
  };
  Started();
  for (const Case& c : cases) {
    // The delays of 1000 s keep the banner and the cycle out of the way, so that the fake's lists
    // hold only what the call below causes.
    RemoteValues({{"inter_reward", c.interReward}, {"start_banner", 1000}, {"sec_first_inter", 1000}});
    fake->interstitialReady = c.interstitialReady;
    fake->rewardedReady = c.rewardedReady;
    fake->calls.clear();
    fake->asked.clear();
    int granted = 0;
    AdsManager::ShowRewardedOrInterstitial([&] { ++granted; });
    EXPECT_EQ(fake->calls, std::vector<std::string>{c.shown}) << c.interReward;
    EXPECT_EQ(fake->asked[0], "interstitial ready?") << "both are asked, the interstitial first";
    EXPECT_EQ(fake->asked[1], "rewarded ready?");
    // The grant comes at the interstitial's close, or at the rewarded ad's reward only.
    RunCallback(fake->shown.onDisplayed);
    RunCallback(fake->shown.onHidden);
    EXPECT_EQ(granted, c.shown == "interstitial" ? 1 : 0);
    // For a rewarded ad this is the grant; for an interstitial, which granted at its close, the
    // count must stay at 1.
    RunCallback(fake->shown.onCompleted);
    EXPECT_EQ(granted, 1);
  }
}

TEST_F(AdsManagerTest, WithNothingReadyTheInterstitialPathReportsNotShownAndNothingIsGranted) {
  Started();
  // Optionals tell a completion that never ran (empty) from one that ran with false.
  std::optional<bool> interstitial, rewarded;
  AdsManager::ShowInterstitial([&](bool shown) { interstitial = shown; }, false);
  AdsManager::ShowRewarded([&](bool shown) { rewarded = shown; });
  EXPECT_EQ(interstitial, false);
  EXPECT_EQ(rewarded, false);
  bool granted = false;
  AdsManager::ShowRewardedOrInterstitial([&] { granted = true; });
  EXPECT_FALSE(granted);
  EXPECT_TRUE(fake->calls.empty());
}

TEST_F(AdsManagerTest, VideoReadinessAsksTheRewardedAdFirst) {
  Started();
  EXPECT_FALSE(AdsManager::IsVideoAdReady());
  fake->rewardedReady = true;
  fake->asked.clear();
  EXPECT_TRUE(AdsManager::IsVideoAdReady());
  // The exact list shows that the interstitial is not asked about once the rewarded ad is ready.
  EXPECT_EQ(fake->asked, std::vector<std::string>{"rewarded ready?"});
  fake->rewardedReady = false;
  fake->interstitialReady = true;
  EXPECT_TRUE(AdsManager::IsVideoAdReady());
}

TEST_F(AdsManagerTest, StopAdsRemovesTheBannerAndEndsTheTimersButAskedForAdsStillShow) {
  Started();
  RemoteValues({{"start_banner", 2}, {"sec_first_inter", 1}, {"sec_next_inter", 1}});
  // By 1.5 s the first attempt, due 1 s after the start, has been made, while the banner, due at 2
  // s, is still waiting, so StopAds has a live timer of each kind to end.
  Seconds(1.5f);
  ASSERT_EQ(Times("ads_attempt").size(), 1u);
  AdsManager::StopAds();
  Seconds(5.0f);
  EXPECT_EQ(fake->calls, std::vector<std::string>{"destroy banner"}) << "the banner due at 2 s never comes";
  EXPECT_EQ(Times("ads_attempt").size(), 1u);
  EXPECT_EQ(scheduler->PendingJobCount(), 0u);
  fake->rewardedReady = true;
  AdsManager::ShowRewarded({});
  EXPECT_EQ(fake->calls.back(), "rewarded");
}

TEST_F(AdsManagerTest, TheManagerRunsOverTheRealProviderAndTheStandIn) {
  settings.ads.network.adLength = {1.0f, 1.0f};
  Install();
  engine::SceneObject& services = *engine.Find("/Services");
  AdsManager& ads = services.AddComponent<AdsManager>();
  ads.Initialize();
  RemoteValues({{"start_banner", 0}, {"sec_first_inter", 1}, {"sec_next_inter", 2}});
  Seconds(6.0f);
  EXPECT_EQ(AdEvents("created"), std::vector<std::string>{"banner created"});
  // Attempts at about 1 s, 1 + 1 (the ad) + 2 s and 6 s; each ad shown and closed.
  EXPECT_EQ(Times("ads_attempt").size(), 2u);
  // The second attempt comes about 4 s in and its ad closes about 1 s later, within the 6 s; a
  // third would be due only 2 s after that close.
  EXPECT_EQ(AdEvents("hidden"), (std::vector<std::string>{"interstitial hidden", "interstitial hidden"}));
}

}  // namespace
