// A full-screen ad, or the warning before one, covers the game: the level stands still under it
// and hears none of the player's input, the music sinks, and the ads' own clocks run on; with
// "inter_at_level_end" a cycle ad waits for the end of the level.
#include <algorithm>

#include "tests/scenarios/AdsScenario.h"

namespace {

using namespace ads_scenario;

const std::string kCountdownText = "/Canvas/Timer Panel/Timer Text";
const std::string kLevelOverPanel = "/Canvas/Level Over Panel";
const json kEarlyAd = {{"start_banner", 100}, {"sec_first_inter", 3}};

int FrameOf(const json& event) { return event["frame"].get<int>(); }

// Frames of the first popup's opening and of the first interstitial's close (by the SDK: the
// game hears it at the next frame's drain).
struct AdSpan {
  int opened = -1;
  int hidden = -1;
  int Heard() const { return hidden + 1; }
};
AdSpan FirstAd(const AdsRun& run) {
  AdSpan span;
  for (const json& e : run.Events("active", kPopup))
    if (e["active"] == true) {
      span.opened = FrameOf(e);
      break;
    }
  if (const auto hidden = run.Ads("hidden", "interstitial"); !hidden.empty()) span.hidden = FrameOf(hidden[0]);
  return span;
}

// The events of `kind` (and object) in frames first..last.
std::vector<json> Between(const AdsRun& run, int first, int last, const std::string& kind,
                          const std::string& object = "") {
  std::vector<json> found;
  for (const json& e : run.Events(kind, object))
    if (FrameOf(e) >= first && FrameOf(e) <= last) found.push_back(e);
  return found;
}

// The countdown's text as the player saw it at the end of `frame`.
std::string CountdownShownAt(const AdsRun& run, int frame) {
  std::string text;
  for (const json& e : run.Events("label", kCountdownText))
    if (FrameOf(e) <= frame) text = e["text"];
  return text;
}

TEST_F(AdsScenario, TheLevelStandsStillUnderTheWarningAndTheAdAndGoesOnWhereItWas) {
  startLevel = 2;  // level 3: a 30-s countdown, started by the first paste
  const AdsRun run = Play(20, kEarlyAd, Settings(), "2.5 tap\n");  // past the loading screen
  const AdSpan ad = FirstAd(run);
  ASSERT_GT(ad.opened, 60);
  ASSERT_GT(ad.hidden, ad.opened);

  // Held from the frame after the popup opened through the frame that hears the ad close.
  const std::vector<json> holds = run.Events("game_time");
  ASSERT_EQ(holds.size(), 2u);
  EXPECT_EQ(holds[0]["held"], true);
  EXPECT_EQ(FrameOf(holds[0]), ad.opened + 1);
  EXPECT_EQ(holds[1]["held"], false);
  EXPECT_EQ(FrameOf(holds[1]), ad.Heard() + 1);

  for (const std::string kind : {"hop", "paste", "contact", "game_over"})
    EXPECT_TRUE(Between(run, ad.opened + 1, ad.Heard(), kind).empty()) << kind << " under the ad";
  EXPECT_TRUE(Between(run, ad.opened + 1, ad.Heard(), "label", kCountdownText).empty());
  EXPECT_EQ(CountdownShownAt(run, ad.opened), CountdownShownAt(run, ad.Heard()));
  EXPECT_FALSE(Between(run, ad.Heard() + 1, ad.Heard() + 60, "label", kCountdownText).empty()) << "it goes on";

  // The same run without an ad: the level's countdown and hops come as they came here, later
  // by the held frames once the ad is over.
  const AdsRun bare =
      Play(20, kEarlyAd, Settings([](json& s) { s["ads"]["network"]["fillRate"] = 0; }), "2.5 tap\n", 1, "bare");
  const int held = ad.Heard() - ad.opened;
  const int lastComparable = FrameOf(bare.Events("end").at(0)) - held;
  for (const auto& [kind, object] : {std::pair<std::string, std::string>{"label", kCountdownText}, {"hop", ""}}) {
    std::vector<std::pair<int, json>> here, there;
    for (const json& e : run.Events(kind, object))
      here.emplace_back(FrameOf(e) > ad.opened ? FrameOf(e) - held : FrameOf(e),
                        e.value("text", e.value("cell", json())));
    for (const json& e : bare.Events(kind, object))
      if (FrameOf(e) <= lastComparable) there.emplace_back(FrameOf(e), e.value("text", e.value("cell", json())));
    EXPECT_GT(there.size(), 10u) << kind;
    EXPECT_EQ(here, there) << kind;
  }

  // The ads' clocks ran on under the hold: the warning's 2 s, then the ad.
  EXPECT_NEAR((FrameOf(run.Ads("displayed", "interstitial").at(0)) - ad.opened) * kFrame, 2.0, 2 * kFrame + 1e-9);

  // The music sinks with the popup and comes back with the close.
  const std::vector<json> ducks = run.Events("mixer_duck");
  ASSERT_EQ(ducks.size(), 2u);
  EXPECT_EQ(ducks[0]["group"], "Music");
  EXPECT_GT(ducks[0]["db"].get<double>(), 0.0);
  EXPECT_EQ(FrameOf(ducks[0]), ad.opened);
  EXPECT_EQ(ducks[1]["db"].get<double>(), 0.0);
  EXPECT_EQ(FrameOf(ducks[1]), ad.Heard());
}

TEST_F(AdsScenario, TapsClicksAndKeysUnderTheWarningOrTheAdPasteNothing) {
  const AdSpan ad = FirstAd(Play(20, kEarlyAd, Settings(), "", 1, "watched"));
  ASSERT_GT(ad.opened, 0);
  ASSERT_GT(ad.hidden, ad.opened + 120);
  const int underPopup = ad.opened + 1, underAd = ad.opened + 150, closing = ad.Heard(), after = ad.Heard() + 1;
  std::ostringstream script;
  script << "@" << underPopup << " tap\n@" << underPopup + 30 << " key space\n@" << underAd << " tap\n@" << underAd + 1
         << " click " << kSkip << "\n@" << underAd + 2 << " key right\n@" << closing << " tap\n@" << after << " tap\n";
  const AdsRun run = Play(20, kEarlyAd, Settings(), script.str(), 1, "tapped");

  EXPECT_EQ(FirstAd(run).hidden, ad.hidden) << "the dropped input changed nothing, the ad included";
  const std::vector<json> dropped = run.Events("input_held");
  std::vector<int> droppedFrames;
  for (const json& e : dropped) droppedFrames.push_back(FrameOf(e));
  EXPECT_EQ(droppedFrames, (std::vector<int>{underPopup, underPopup + 30, underAd, underAd + 1, underAd + 2, closing}));
  const std::vector<json> clicks = run.Events("ui_click");
  ASSERT_EQ(clicks.size(), 1u) << "the skip button heard nothing";
  EXPECT_EQ(FrameOf(clicks[0]), after) << "only the tap area, after the ad";
  EXPECT_TRUE(run.Events("steer").empty());
  const std::vector<json> pastes = run.Events("paste");
  ASSERT_EQ(pastes.size(), 1u) << "only the tap after the ad";
  EXPECT_EQ(FrameOf(pastes[0]), after);
}

TEST_F(AdsScenario, WithInterAtLevelEndADueInterstitialWaitsForTheLevelOverPanel) {
  json values = kEarlyAd;
  values["inter_at_level_end"] = true;
  startLevel = 5;  // level 6: a kill zone beside the start
  // Untouched, the level stays in play: the ad waits, unannounced.
  const AdsRun waiting = Play(12, values, Settings(), "", 1, "waiting");
  EXPECT_NEAR(waiting.FirstTime("ads_wait_level_end"), 3.4, 0.1);
  EXPECT_TRUE(waiting.Events("active", kPopup).empty());
  EXPECT_TRUE(waiting.Events("ads_attempt").empty());
  EXPECT_TRUE(waiting.Events("game_time").empty());

  // The preview alternates between the cell above and the kill zone to the right: a tap just
  // after a hop onto the kill zone loses the level at 6 s or so.
  int killHop = -1;
  const std::vector<json> hops = waiting.Events("hop");
  for (size_t i = 1; i < hops.size() && killHop < 0; ++i)
    if (FrameOf(hops[i]) > 360 && hops[i]["cell"][1] < hops[i - 1]["cell"][1]) killHop = FrameOf(hops[i]);
  ASSERT_GT(killHop, 0);
  const AdsRun lost = Play(16, values, Settings(), "@" + std::to_string(killHop + 1) + " tap\n", 1, "lost");
  ASSERT_EQ(lost.Events("game_over").size(), 1u);
  const int panel = FrameOf(lost.Events("active", kLevelOverPanel).at(0));
  const AdSpan ad = FirstAd(lost);
  EXPECT_GE(ad.opened, panel);
  EXPECT_LE(ad.opened, panel + 1) << "announced on the panel, at the first pass that sees it";
  EXPECT_EQ(FrameOf(lost.Events("ads_attempt").at(0)), ad.opened);
  EXPECT_TRUE(Between(lost, 0, panel - 1, "active", kPopup).empty());
  EXPECT_EQ(lost.Ads("displayed", "interstitial").size(), 1u);
}

}  // namespace
