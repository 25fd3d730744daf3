// The ad mediation stand-in: what it raises, when, and through which queue, under the simulated
// network, the viewer and each injected fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdMediation.h"
#include "tests/sdk/StandInFixture.h"

namespace {

using sdk::AdFault;
using sdk::AdMediation;

// A power of two, so adding frames up in a float is exact at these lengths: 64 of them make 1
// second with no drift.
constexpr float kFrame = 1.0f / 64.0f;
// Interstitial and rewarded ads share this one id, so the tests also show that readiness is
// tracked by format and not by id alone.
const std::string kUnit = "b2c3d4e5f6071829";
const std::string kBannerUnit = "a1b2c3d4e5f60718";

class AdMediationStandInTest : public sdk_test::StandInFixture {
 protected:
  AdMediationStandInTest() {
    // Equal ends leave nothing to chance: loads take 0.5 s and ads run 2 s, the figures the waits
    // in the tests are built on.
    settings.ads.network.loadLatency = {0.5f, 0.5f};
    settings.ads.network.adLength = {2.0f, 2.0f};
    Configure();
  }
  // Fresh stand-ins under `settings`, their network drawing from `seed`.
  void Configure(uint64_t seed = 7) {
    Install();
    sdk().Seed(seed);
    listening_ = false;
  }
  AdMediation& sdk() { return standIns->GetAdMediation(); }

  // Every event of both full-screen formats and the banner, as "format event", in the order heard.
  void Listen() {
    // A second subscription would put each event in `heard` twice.
    if (listening_) return;
    listening_ = true;
    // The inner lambda copies `what`, since it outlives this call, and takes any arguments, so one
    // helper fits events with different payloads.
    auto note = [this](std::string what) { return [this, what](const auto&...) { heard.push_back(what); }; };
    sdk().initialised.Subscribe(note("initialised"));
    for (auto [events, name] : {std::pair<sdk::FullScreenAdEvents*, std::string>{&sdk().interstitialEvents, "inter"},
                                {&sdk().rewardedEvents, "rewarded"}}) {
      events->loaded.Subscribe(note(name + " loaded"));
      events->loadFailed.Subscribe(note(name + " load failed"));
      events->displayed.Subscribe(note(name + " displayed"));
      events->revenuePaid.Subscribe(note(name + " revenue"));
      events->hidden.Subscribe(note(name + " hidden"));
      events->displayFailed.Subscribe(note(name + " display failed"));
    }
    sdk().rewardedEvents.rewardReceived.Subscribe(note("rewarded reward"));
    sdk().bannerEvents.loaded.Subscribe(note("banner loaded"));
    sdk().bannerEvents.revenuePaid.Subscribe(note("banner revenue"));
    sdk().bannerEvents.loadFailed.Subscribe(note("banner load failed"));
  }
  void Seconds(float seconds) {
    // Rounds up to whole frames: Seconds(0.1f) runs 7 frames, about 0.109 s, and Seconds(1.0f)
    // exactly 64.
    for (float t = 0.0f; t < seconds; t += kFrame) engine.Frame(kFrame);
  }
  // Initialised, with one ad of each full-screen format loaded.
  void StartWithAdsLoaded() {
    Listen();
    sdk().Initialize();
    sdk().LoadInterstitial(kUnit);
    sdk().LoadRewarded(kUnit);
    // Twice the load latency, so both ads are ready; clearing `heard` then lets a test list just
    // the events it causes.
    Seconds(1.0f);
    heard.clear();
  }
  size_t Warnings() const {
    size_t count = 0;
    // The comparison adds 1 or 0. Warnings from any source in the log count, and they add up over
    // the whole test.
    for (const auto& line : log.Lines()) count += line.level == engine::LogLevel::Warning;
    return count;
  }

  std::vector<std::string> heard;

 private:
  bool listening_ = false;  // subscriptions last as long as the stand-ins
};

TEST_F(AdMediationStandInTest, EventsWaitForTheMainThreadQueue) {
  Listen();
  sdk().Initialize();
  EXPECT_TRUE(heard.empty()) << "nothing is raised inside the call";
  // Drained without running a frame, so the event can't have come from time passing.
  Drain();
  EXPECT_EQ(heard, std::vector<std::string>{"initialised"});
}

TEST_F(AdMediationStandInTest, ALoadAnswersAfterItsLatencyOnceWhateverTheRepeats) {
  Listen();
  sdk().Initialize();
  sdk().LoadInterstitial(kUnit);
  sdk().LoadInterstitial(kUnit);
  // 29 frames, about 0.453 s, fall just short of the 0.5 s latency; the next 7 bring the total to
  // 0.5625 s, just past it.
  Seconds(0.45f);
  EXPECT_FALSE(sdk().IsInterstitialReady(kUnit));
  Seconds(0.1f);
  EXPECT_TRUE(sdk().IsInterstitialReady(kUnit));
  EXPECT_FALSE(sdk().IsRewardedReady(kUnit)) << "formats are apart";
  // Leaves time for a second answer to turn up, had the repeated request started a load of its
  // own.
  Seconds(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "inter loaded"}));
}

TEST_F(AdMediationStandInTest, LoadsWaitUntilTheSdkIsInitialised) {
  Listen();
  sdk().LoadRewarded(kUnit);
  // Four times the latency, so an ad still missing was held back and not merely slow.
  Seconds(2.0f);
  EXPECT_FALSE(sdk().IsRewardedReady(kUnit));
  sdk().Initialize();
  // The load asked for earlier is not repeated here; it has to be remembered and start once
  // initialisation is done.
  Seconds(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "rewarded loaded"}));
}

TEST_F(AdMediationStandInTest, AShownAdRunsItsLengthAndARewardedOneEarnsItsRewardAtTheEnd) {
  StartWithAdsLoaded();
  sdk().ShowRewarded(kUnit);
  EXPECT_FALSE(sdk().IsRewardedReady(kUnit)) << "the shown ad is used up";
  // Half of the 2 s ad: display and revenue come at its start, while the reward is still to come.
  Seconds(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded displayed", "rewarded revenue"}));
  ASSERT_TRUE(sdk().Screen().fullScreen);
  EXPECT_EQ(sdk().Screen().fullScreen->format, sdk::AdFormat::Rewarded);
  // Now 2.5 s in, past the end. The reward has to come before the hiding, and the comparison
  // checks that order.
  Seconds(1.5f);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"rewarded displayed", "rewarded revenue", "rewarded reward", "rewarded hidden"}));
  EXPECT_FALSE(sdk().Screen().fullScreen);

  heard.clear();
  // The interstitial loaded at the start is still there, as showing the rewarded ad used up only
  // its own format's.
  sdk().ShowInterstitial(kUnit);
  Seconds(2.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"inter displayed", "inter revenue", "inter hidden"}));
}

TEST_F(AdMediationStandInTest, TheViewerClosesEarlyOrWatchesAsTold) {
  StartWithAdsLoaded();
  sdk().ShowRewarded(kUnit);
  Seconds(0.5f);
  sdk().SetViewerChoice(sdk::ViewerChoice::CloseEarly);  // closes the ad on screen too
  Seconds(0.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded displayed", "rewarded revenue", "rewarded hidden"}))
      << "closed before its end: no reward";

  // At this rate viewers left to the settings close early, so a reward below can come only from
  // the choice to watch.
  settings.ads.network.closeEarlyRate = 1.0f;
  Configure();
  StartWithAdsLoaded();
  sdk().SetViewerChoice(sdk::ViewerChoice::WatchToEnd);
  sdk().ShowRewarded(kUnit);
  Seconds(2.5f);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"rewarded displayed", "rewarded revenue", "rewarded reward", "rewarded hidden"}))
      << "watching overrides the settings' early close";
}

TEST_F(AdMediationStandInTest, AShowWithoutAReadyAdWarnsAndOneOverAnotherAdIsIgnoredQuietly) {
  Listen();
  sdk().Initialize();
  // Lets "initialised" arrive, so that clearing `heard` leaves the failed show nothing to hide
  // behind.
  Seconds(0.1f);
  heard.clear();
  sdk().ShowInterstitial(kUnit);
  Seconds(1.0f);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Warnings(), 1u);

  sdk().LoadInterstitial(kUnit);
  sdk().LoadRewarded(kUnit);
  Seconds(1.0f);
  heard.clear();
  sdk().ShowInterstitial(kUnit);
  sdk().ShowRewarded(kUnit);
  // Well inside the 2 s interstitial, so the rewarded show met an ad still on screen.
  Seconds(0.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"inter displayed", "inter revenue"}));
  EXPECT_TRUE(sdk().IsRewardedReady(kUnit)) << "the refused show leaves its ad ready";
  EXPECT_EQ(Warnings(), 1u) << "asking twice is the game's doing, not the player's: no warning";
  EXPECT_EQ(
      log.Count(engine::LogLevel::Info, "ad mediation: a full-screen ad is already on screen; the show is ignored"),
      1u);
}

TEST_F(AdMediationStandInTest, EachFaultBreaksItsOwnStep) {
  struct Case {
    AdFault fault;
    std::vector<std::string> afterStart;  // initialise, load both formats, 1 s
    std::vector<std::string> afterShow;   // show an interstitial, 3 s
  };
  // With NeverInitialised the loads keep waiting, so nothing is heard. With LoadsFail there is no
  // ad to show, and the list also demands that no load is tried again within the 3 s.
  const Case cases[] = {
      {AdFault::NeverInitialised, {}, {}},
      {AdFault::LoadsFail, {"initialised", "inter load failed", "rewarded load failed"}, {}},
      {AdFault::DisplaysFail, {"initialised", "inter loaded", "rewarded loaded"}, {"inter display failed"}},
      // The stale ad is dropped at the show; the SDK fetches a fresh one by itself.
      {AdFault::StaleAtShow, {"initialised", "inter loaded", "rewarded loaded"}, {"inter loaded"}},
  };
  for (const Case& c : cases) {
    settings.ads.fault = c.fault;
    Configure();
    heard.clear();
    Listen();
    sdk().Initialize();
    sdk().LoadInterstitial(kUnit);
    sdk().LoadRewarded(kUnit);
    Seconds(1.0f);
    // Prints the fault's number, to tell which case failed.
    EXPECT_EQ(heard, c.afterStart) << static_cast<int>(c.fault);
    heard.clear();
    sdk().ShowInterstitial(kUnit);
    // Long enough for a 0.5 s reload. The stale case ends at "inter loaded", so the fresh ad is
    // not shown by the earlier request.
    Seconds(3.0f);
    EXPECT_EQ(heard, c.afterShow) << static_cast<int>(c.fault);
  }
}

TEST_F(AdMediationStandInTest, ALoadedAdGoesStaleAndIsReplacedByTheSdk) {
  settings.ads.network.staleAfter = 1.0f;
  Configure();
  Listen();
  sdk().Initialize();
  sdk().LoadInterstitial(kUnit);
  // The load answers at about 0.5 s and goes stale 1 s later. The checks fall at about 1.2, 1.7
  // and 2.2 s: before that, during the reload, and after it.
  Seconds(1.2f);
  EXPECT_TRUE(sdk().IsInterstitialReady(kUnit));
  Seconds(0.5f);
  EXPECT_FALSE(sdk().IsInterstitialReady(kUnit)) << "stale at 1.5 s, the fresh load answers at 2 s";
  Seconds(0.5f);
  EXPECT_TRUE(sdk().IsInterstitialReady(kUnit));
  EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "inter loaded", "inter loaded"}));
}

TEST_F(AdMediationStandInTest, ABannerLoadsByItselfEarnsWhenSeenAndStopsWhenDestroyed) {
  settings.ads.network.bannerRefresh = 10.0f;
  Configure();
  Listen();
  sdk().Initialize();
  sdk().CreateBanner(kBannerUnit, sdk::BannerPosition::BottomCenter);
  sdk().SetBannerBackgroundColor(kBannerUnit, engine::Color{0, 0, 0, 1});
  Seconds(1.0f);
  EXPECT_TRUE(sdk().Screen().banners.empty()) << "created hidden";
  sdk().ShowBanner(kBannerUnit);
  Seconds(0.1f);
  ASSERT_EQ(sdk().Screen().banners.size(), 1u);
  EXPECT_EQ(sdk().Screen().banners[0].background, (engine::Color{0, 0, 0, 1}));
  // The run is now about 11.6 s long, enough for one 10 s refresh but not two, hence two loads and
  // two revenues.
  Seconds(10.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "banner loaded", "banner revenue", "banner loaded",
                                             "banner revenue"}))
      << "one impression per loaded ad, counted when it is first on screen";
  sdk().DestroyBanner(kBannerUnit);
  heard.clear();
  // Longer than the refresh interval, so a banner still alive would have loaded again.
  Seconds(12.0f);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(sdk().Screen().banners.empty());
}

TEST_F(AdMediationStandInTest, OneSeedGivesOneRunAndAnotherSeedAnother) {
  // Wide ranges, and rates away from 0 and 1, let the seed decide the timing, the fill and the
  // early closing.
  settings.ads.network.loadLatency = {0.1f, 3.0f};
  settings.ads.network.adLength = {1.0f, 4.0f};
  settings.ads.network.fillRate = 0.7f;
  settings.ads.network.closeEarlyRate = 0.3f;
  auto play = [this](uint64_t seed) {
    Configure(seed);
    // The trace keeps growing over the three runs, so each one remembers where its own lines
    // begin.
    const size_t start = trace.size();
    sdk().Initialize();
    for (int round = 0; round < 6; ++round) {
      sdk().LoadInterstitial(kUnit);
      // Past the longest latency of 3 s, as the 4.5 s below is past the longest ad of 4 s, so a
      // round's load and ad have time to end.
      Seconds(3.5f);
      sdk().ShowInterstitial(kUnit);
      Seconds(4.5f);
    }
    // The same events, counted in frames from the run's start.
    std::vector<std::string> run;
    const uint64_t firstFrame = nlohmann::json::parse(trace[start])["frame"];
    for (size_t i = start; i < trace.size(); ++i) {
      nlohmann::json event = nlohmann::json::parse(trace[i]);
      // The engine's frame count carries on between runs. An event at frame 3032 of a run whose
      // first is at 3000 becomes 32, which makes runs comparable.
      event["frame"] = event["frame"].get<uint64_t>() - firstFrame;
      run.push_back(event.dump());
    }
    return run;
  };
  const std::vector<std::string> first = play(11);
  EXPECT_EQ(play(11), first);
  // Guards against a seed that is ignored, which the equality above would not notice.
  EXPECT_NE(play(12), first);
}

}  // namespace
