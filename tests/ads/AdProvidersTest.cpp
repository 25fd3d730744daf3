// The providers and their units, over the ad mediation stand-in: start-up, the back-off of failed
// loads, the order of the callbacks of each format, the banner, revenue, and the mock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/LoadRetry.h"
#include "ads/MediationAdsProvider.h"
#include "ads/MockAdsProvider.h"
#include "tests/ads/AdsFixture.h"

namespace {

using ads_test::AdsFixture;

class AdProvidersTest : public AdsFixture {
 protected:
  // A provider whose SDK has answered its start-up.
  MediationAdsProvider& Started() {
    provider = std::make_unique<MediationAdsProvider>(Sdk(), settings.ads);
    // The units are made when the SDK answers its start-up during a frame, so without this frame
    // `interstitialUnit` and `rewardedUnit` would still be null.
    engine.Frame(ads_test::kFrame);
    return *provider;
  }
  // Callbacks that write what runs into `heard`, beside the SDK's load requests (see Heard).
  CallbackStruct Recorded(const std::string& tag = "") {
    CallbackStruct callbacks;
    callbacks.onDisplayed = [this, tag] { Note(tag + "displayed"); };
    callbacks.onHidden = [this, tag] { Note(tag + "hidden"); };
    callbacks.onCompleted = [this, tag] { Note(tag + "completed"); };
    return callbacks;
  }
  // `heard` and `callbackAt` grow together, one entry each per callback. Whoever clears one must
  // clear the other, and clearing `trace` makes the old stamps meaningless.
  void Note(const std::string& what) {
    heard.push_back(what);
    callbackAt.push_back(trace.size());
  }
  // The callbacks that ran, with "load" where the SDK was asked for a new ad in between.
  std::vector<std::string> Heard(const std::string& format) const {
    std::vector<std::string> merged;
    size_t next = 0;
    // Runs one step past the last trace line, so that callbacks noted after that line are merged
    // too.
    for (size_t line = 0; line <= trace.size(); ++line) {
      // A stamp of 3 means three lines were already written, so the callback goes between trace[2]
      // and trace[3]. Several callbacks with the same stamp keep the order in which they ran.
      for (; next < heard.size() && callbackAt[next] == line; ++next) merged.push_back(heard[next]);
      // The extra step has no trace line to parse.
      if (line == trace.size()) break;
      const nlohmann::json event = nlohmann::json::parse(trace[line]);
      if (event["event"] == "ad" && event.value("format", "") == format && event["what"] == "load")
        merged.push_back("load");
    }
    return merged;
  }

  std::unique_ptr<MediationAdsProvider> provider;
  std::vector<std::string> heard;
  std::vector<size_t> callbackAt;  // trace lines written before each heard callback
};

// Without the SDK's answer no unit is ever made, so both shows must cope with a null unit and drop
// their callbacks. The 3 s waits are far longer than the 0.5 s a load takes.
TEST_F(AdProvidersTest, WhileStartingNothingIsReadyAndNothingShows) {
  settings.ads.fault = sdk::AdFault::NeverInitialised;
  Install();
  MediationAdsProvider& ads = Started();
  Seconds(3.0f);
  EXPECT_FALSE(ads.interstitialUnit);
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.ShowInterstitial(Recorded());
  ads.ShowRewarded(Recorded());
  Seconds(3.0f);
  EXPECT_TRUE(heard.empty());
}

// The load requests go out in the same frame as the answer, interstitial first, which is why they
// are already in the trace before any further frame is run.
TEST_F(AdProvidersTest, TheInitialisedEventCreatesBothUnitsEachLoadingItsFirstAd) {
  MediationAdsProvider& ads = Started();
  ASSERT_TRUE(ads.interstitialUnit && ads.rewardedUnit);
  EXPECT_FALSE(ads.bannerUnit) << "the banner waits for CreateAndShowBanner";
  EXPECT_EQ(ads.interstitialUnit->AdUnitId, settings.ads.interstitialUnitId);
  EXPECT_EQ(ads.rewardedUnit->AdUnitId, settings.ads.rewardedUnitId);
  EXPECT_EQ(AdEvents("load"), (std::vector<std::string>{"interstitial load", "rewarded load"}));
  Seconds(1.0f);
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_TRUE(ads.IsRewardedReady());
}

// The argument counts failures from 1, hence the index `retries - 1`. The third failure waits 8 s
// and the sixth 64 s, and the seventh stays at 64 s instead of 128 s.
TEST(LoadRetryTest, TheBackOffDoublesFromTwoSecondsUpToSixtyFour) {
  const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int32_t retries = 1; retries <= 8; ++retries) EXPECT_EQ(BackOffDelay(retries), expected[retries - 1]);
}

// Every load fails; a "loaded" raised by hand stands for one success. The waits are read as the
// frames between the unit's load requests: each request fails in its own frame, the failure is
// heard in the next, and the retry comes exactly its delay later.
TEST_F(AdProvidersTest, FailedLoadsWaitTheBackOffAndOnlyALoadResetsIt) {
  struct Case {
    std::string name;
    int successAfterRequest;  // the request whose answer is a success; 0: none
    std::vector<double> waits;
  };
  // In the second case requests 1 to 5 fail and give the waits up to 32 s. The success raised at
  // request 6 sets the count to 0, so that request's own failure counts as the first again and
  // waits 2 s.
  const Case cases[] = {
      {"seven failures", 0, {2, 4, 8, 16, 32, 64, 64}},
      {"five failures, a load, one failure", 6, {2, 4, 8, 16, 32, 2}},
  };
  settings.ads.fault = sdk::AdFault::LoadsFail;
  // With no latency the gap between two requests is the back-off alone. The usual 0.5 s would be
  // added to every wait.
  settings.ads.network.loadLatency = {0.0f, 0.0f};
  for (const std::string format : {"interstitial", "rewarded"}) {
    for (const Case& c : cases) {
      // Only this case's requests may count. Frame numbers run on from case to case, which does no
      // harm as only their differences are used.
      trace.clear();
      Install();
      MediationAdsProvider& ads = Started();
      std::vector<uint64_t> requests;
      // Seven waits lie between eight requests, hence the one more.
      while (requests.size() < c.waits.size() + 1) {
        engine.Frame(ads_test::kFrame);
        requests = AdFrames(format, "load");
        // This stays true in every frame until the next request, so the success is raised
        // repeatedly. That does not shorten or cancel the 2 s wait, which was chosen when the
        // failure was heard.
        if (static_cast<int>(requests.size()) == c.successAfterRequest && c.successAfterRequest > 0) {
          const sdk::AdInfo info{"", format == "rewarded" ? "REWARDED" : "INTER", "Fen", 0.0};
          if (format == "rewarded")
            Sdk().rewardedEvents.loaded.Raise(ads.rewardedUnit->AdUnitId, info);
          else
            Sdk().interstitialEvents.loaded.Raise(ads.interstitialUnit->AdUnitId, info);
          EXPECT_EQ(format == "rewarded" ? ads.rewardedUnit->loadRetries : ads.interstitialUnit->loadRetries, 0);
        }
        // Ends the loop if a retry never comes. The clock runs on over all the cases: the waits
        // add up to 190 s and 64 s, for two formats 508 s, so a longer table needs a higher limit.
        ASSERT_LT(engine.GetTime().Now(), 600.0) << c.name;
      }
      std::vector<double> waits;
      // A frame of 1/64 s is exact in binary, so 128 frames give exactly 2.0 and the waits can be
      // compared without a tolerance.
      for (size_t i = 1; i < requests.size(); ++i) waits.push_back((requests[i] - requests[i - 1]) * ads_test::kFrame);
      EXPECT_EQ(waits, c.waits) << format << ": " << c.name;
    }
  }
}

TEST_F(AdProvidersTest, EachFormatRunsItsCallbacksInItsOwnOrder) {
  struct Case {
    std::string name;
    bool rewarded;
    sdk::ViewerChoice viewer;
    sdk::AdFault fault;
    std::vector<std::string> heard;
  };
  using sdk::AdFault;
  using sdk::ViewerChoice;
  const Case cases[] = {
      // At the close the next ad is requested first, then onHidden, then onCompleted.
      {"interstitial watched",
       false,
       ViewerChoice::WatchToEnd,
       AdFault::None,
       {"displayed", "load", "hidden", "completed"}},
      {"interstitial closed early",
       false,
       ViewerChoice::CloseEarly,
       AdFault::None,
       {"displayed", "load", "hidden", "completed"}},
      {"interstitial display failure", false, ViewerChoice::WatchToEnd, AdFault::DisplaysFail, {"load"}},
      // The reward runs onCompleted; the close requests the next ad, then runs onHidden.
      {"rewarded watched", true, ViewerChoice::WatchToEnd, AdFault::None, {"displayed", "completed", "load", "hidden"}},
      {"rewarded closed early", true, ViewerChoice::CloseEarly, AdFault::None, {"displayed", "load", "hidden"}},
      {"rewarded display failure", true, ViewerChoice::WatchToEnd, AdFault::DisplaysFail, {"load"}},
  };
  for (const Case& c : cases) {
    settings.ads.fault = c.fault;
    Install();
    MediationAdsProvider& ads = Started();
    Seconds(1.0f);
    ASSERT_TRUE(c.rewarded ? ads.IsRewardedReady() : ads.IsInterstitialReady()) << c.name;
    Sdk().SetViewerChoice(c.viewer);
    // The clearing comes after the first load, so a "load" in the result can only be the request
    // for the next ad. All three go together because the stamps are positions in `trace`.
    trace.clear(), heard.clear(), callbackAt.clear();
    if (c.rewarded)
      ads.ShowRewarded(Recorded());
    else
      ads.ShowInterstitial(Recorded());
    // Long enough for the 2 s ad and its close.
    Seconds(3.0f);
    EXPECT_EQ(Heard(c.rewarded ? "rewarded" : "interstitial"), c.heard) << c.name;
    const int32_t retries = c.rewarded ? ads.rewardedUnit->loadRetries : ads.interstitialUnit->loadRetries;
    EXPECT_EQ(retries, 0) << c.name << ": closes and display failures leave the back-off alone";
  }
}

// Calls Present() on the units directly, without the provider in between. The SDK is still asked
// to show, and answers with "not_ready".
TEST_F(AdProvidersTest, APresentWithNoReadyAdNeverRunsItsCallbacksNorAsksForAnAd) {
  // The first loads need 5 s and the test ends after about 4 s, so no ad becomes ready on the way.
  settings.ads.network.loadLatency = {5.0f, 5.0f};
  Install();
  MediationAdsProvider& ads = Started();
  // Drops the two load requests of the start-up, which the check for no new "load" would otherwise
  // find.
  trace.clear();
  ads.interstitialUnit->Present(Recorded());
  ads.rewardedUnit->Present(Recorded());
  Seconds(4.0f);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(AdEvents("load").empty());
  EXPECT_EQ(AdEvents("not_ready"), (std::vector<std::string>{"interstitial not_ready", "rewarded not_ready"}));
}

// A unit holds one set of callbacks, not one per show. Even "first displayed" is missing, since
// the display is reported in a later frame, when the second set is already in place.
TEST_F(AdProvidersTest, ASecondPresentBeforeTheCloseReplacesTheFirstCallbacks) {
  for (const bool rewarded : {false, true}) {
    Install();
    MediationAdsProvider& ads = Started();
    Seconds(1.0f);
    heard.clear(), callbackAt.clear();
    auto present = [&](CallbackStruct callbacks) {
      if (rewarded)
        ads.ShowRewarded(std::move(callbacks));
      else
        ads.ShowInterstitial(std::move(callbacks));
    };
    present(Recorded("first "));
    present(Recorded("second "));  // the SDK is busy showing the first ad: nothing more is shown
    Seconds(3.0f);
    const std::vector<std::string> expected =
        rewarded ? std::vector<std::string>{"second displayed", "second completed", "second hidden"}
                 : std::vector<std::string>{"second displayed", "second hidden", "second completed"};
    EXPECT_EQ(heard, expected);
  }
}

// The second show is asked for in the middle of the first ad's close. The rest of that close must
// go on with the first set, so "first completed" is heard and not "second completed".
TEST_F(AdProvidersTest, ACallbackThatPresentsAgainDoesNotRunTheNewCallbacksOfThisClose) {
  MediationAdsProvider& ads = Started();
  Seconds(1.0f);
  CallbackStruct callbacks = Recorded("first ");
  callbacks.onHidden = [&] {
    Note("first hidden");
    // No ad is ready at this moment: the next one was requested just before onHidden and takes 0.5
    // s, so this show puts nothing on the screen.
    ads.ShowInterstitial(Recorded("second "));
  };
  ads.ShowInterstitial(callbacks);
  Seconds(2.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"first displayed", "first hidden", "first completed"}));
}

TEST_F(AdProvidersTest, TheBannerIsMadeAnewOnEveryCreateAndRemovedOnlyWhenOneExists) {
  MediationAdsProvider& ads = Started();
  ads.DestroyBanner();
  EXPECT_TRUE(AdEvents("destroyed").empty()) << "nothing to remove before the first banner";
  ads.CreateAndShowBanner();
  // Kept only to compare addresses. The next create drops this object, so the pointer must not be
  // followed afterwards.
  const MediationBanner* first = ads.bannerUnit.get();
  ads.CreateAndShowBanner();
  EXPECT_NE(ads.bannerUnit.get(), first);
  EXPECT_EQ(AdEvents("created"), (std::vector<std::string>{"banner created", "banner created"}));
  EXPECT_EQ(AdEvents("shown"), (std::vector<std::string>{"banner shown", "banner shown"}));
  EXPECT_TRUE(AdEvents("destroyed").empty()) << "the first banner object is dropped, not removed";
  // Two banners were created, yet the SDK's screen holds a single one, so the second took the
  // place of the first there.
  ASSERT_EQ(Sdk().Screen().banners.size(), 1u);
  EXPECT_EQ(Sdk().Screen().banners[0].position, sdk::BannerPosition::BottomCenter);
  EXPECT_EQ(Sdk().Screen().banners[0].background, (engine::Color{0, 0, 0, 1}));

  ads.DestroyBanner();
  ads.DestroyBanner();
  EXPECT_EQ(AdEvents("destroyed").size(), 2u) << "the unit stays set, so the SDK is asked again";
  EXPECT_TRUE(Sdk().Screen().banners.empty());
}

// The SDK traces revenue for each of the three formats, while the log shows which of them were
// passed on to analytics. The empty callback sets also show that an ad can run with nobody
// listening.
TEST_F(AdProvidersTest, InterstitialAndRewardedImpressionsReportTheirRevenueButBannersDoNot) {
  MediationAdsProvider& ads = Started();
  ads.CreateAndShowBanner();
  Seconds(1.0f);
  ads.ShowInterstitial({});
  Seconds(2.5f);
  ads.ShowRewarded({});
  Seconds(2.5f);
  std::vector<std::string> revenueEvents;
  // The prefix is 25 characters long, so substr(25) leaves just the event's name.
  for (const engine::LogLine& line : log.Lines())
    if (line.text.starts_with("[Statbeam] caching event ")) revenueEvents.push_back(line.text.substr(25));
  EXPECT_EQ(revenueEvents, (std::vector<std::string>{"interstitial_revenue_paid", "rewarded_video_revenue_paid"}));
  EXPECT_EQ(AdEvents("revenue").size(), 3u) << "the banner earned too";
}

// Uses no engine and no frames, so whatever the mock does has to happen inside the call. An
// interstitial runs onHidden alone and a rewarded ad onCompleted alone; onDisplayed never runs.
TEST(MockAdsProviderTest, NeverReadyLogsEveryCallAndRunsTheClosingCallbackInsideTheCall) {
  engine::LogCapture log;
  MockAdsProvider mock;
  EXPECT_FALSE(mock.IsInterstitialReady());
  EXPECT_FALSE(mock.IsRewardedReady());
  std::vector<std::string> ran;
  // Filled by position, so the tags are right only while the struct declares onDisplayed, onHidden
  // and onCompleted in this order.
  CallbackStruct callbacks{[&] { ran.push_back("displayed"); }, [&] { ran.push_back("hidden"); },
                           [&] { ran.push_back("completed"); }};
  mock.HandlePause(true);
  mock.CreateAndShowBanner();
  mock.DestroyBanner();
  mock.ShowInterstitial(callbacks);
  EXPECT_EQ(ran, std::vector<std::string>{"hidden"});
  mock.ShowRewarded(callbacks);
  EXPECT_EQ(ran, (std::vector<std::string>{"hidden", "completed"}));
  // An empty onHidden must be skipped; the call is still logged, which makes the second "Show
  // Interstitial" line below.
  mock.ShowInterstitial({});
  // The list is compared whole, so it also shows that the two readiness questions at the top write
  // nothing to the log.
  const std::vector<engine::LogLine> expected = {
      {engine::LogLevel::Info, "Mock Ads Provider: On Application Pause"},
      {engine::LogLevel::Info, "Mock Ads Provider: Create and Show Banner"},
      {engine::LogLevel::Info, "Mock Ads Provider: Destroy Banner"},
      {engine::LogLevel::Info, "Mock Ads Provider: Show Interstitial"},
      {engine::LogLevel::Info, "Mock Ads Provider: Show Rewarded"},
      {engine::LogLevel::Info, "Mock Ads Provider: Show Interstitial"},
  };
  EXPECT_EQ(log.Lines(), expected);
}

}  // namespace
