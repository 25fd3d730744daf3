// The shipped level scene played as a player would: taps where the autoplay bot tapped at seed
// 1, so the run wins, then waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

// The tutorial's card (shown behind the loading screen), level 1 (four pastes to the right), its
// Next button, then the six pastes up level 2's column under its 30 s countdown.
constexpr const char* kWinLevelsOneAndTwo =
    "@127 tap\n@128 tap\n@129 tap\n@130 tap\n@131 tap\n"
    "@132 click /Canvas/Level Win Panel/Next Button\n"
    "@224 tap\n@301 tap\n@343 tap\n@385 tap\n@386 tap\n@387 tap\n";

TEST(ShippedLevel, AWonTimedLevelKeepsItsWinWhenTheCountdownWouldHaveRunOut) {
  const engine::test::TempFolder data;
  const auto run = scenario::PlayIn(data.Path(), kWinLevelsOneAndTwo, 45.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.Events("game_win", "/Level Holder/Level 2").size(), 1u) << "the taps win level 2";
  EXPECT_TRUE(run.Events("game_over").empty()) << "no loss 30 s after the first paste";
  EXPECT_EQ(run.Object("/Canvas/Level Win Panel")["active"], true);
  EXPECT_EQ(run.Object("/Canvas/Level Over Panel")["active"], false);
  const auto timer = run.Events("label", "/Canvas/Timer Panel/Timer Text");
  ASSERT_FALSE(timer.empty());
  EXPECT_NE(timer.back()["text"], "Timer Out !") << "the countdown stopped with the win";
  EXPECT_EQ(run.Object("/Level Holder/Level 2/Countdown")["active"], false);
  const std::string facts = run.Object("/Canvas/Level Win Panel/Facts")["label"];
  EXPECT_TRUE(facts.ends_with(" s left")) << facts;
}

TEST(ShippedLevel, TheWinPanelSaysWhatItsStarsWereFor) {
  const engine::test::TempFolder data;
  engine::Preferences::Open(data / "prefs.sqlite3").SetInt("state", 1);
  // Level 1's four pastes along the bottom row take every coin on the way to the win zone.
  const auto run = scenario::PlayIn(data.Path(), "3.6 tap\n3.8 tap\n4.3 tap\n4.5 tap\n", 5.5, 1, "0");
  ASSERT_EQ(run.Events("game_win").size(), 1u) << run.output;
  EXPECT_EQ(run.Object("/Canvas/Level Win Panel/Facts")["label"], "Gold 3/3  \xc2\xb7  no limit");
  const std::string gold = run.Object("/Canvas/Gold Display/Gold Text")["label"];
  EXPECT_NE(gold, "0");
  EXPECT_EQ(run.Object("/Canvas/Level Win Panel/Reward")["label"], "+" + gold + " gold") << "all of it won here";
}

TEST(ShippedLevel, ALossEndsTheCountdownAndTakesBackThePraise) {
  const engine::test::TempFolder data;
  engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
  stored.SetInt("Levels_Levels_System", 1);  // level 2, under its 30 s countdown
  stored.SetInt("state", 1);
  // The second paste lands beside a kill zone; the run goes on well past the countdown's end.
  const auto run = scenario::PlayIn(data.Path(), "1.6 tap\n2.5 tap\n", 40.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto over = run.Events("game_over");
  ASSERT_EQ(over.size(), 1u) << run.output;
  EXPECT_EQ(over[0]["cause"], "kill_zone");
  for (const auto& label : run.Events("label", "/Canvas/Timer Panel/Timer Text"))
    EXPECT_NE(label["text"], "Timer Out !") << "at frame " << label["frame"];
  EXPECT_EQ(run.Object("/Level Holder/Level 2/Countdown")["active"], false);
  EXPECT_EQ(run.Object("/Canvas/Praise Anchor")["active"], false) << "no praise over the fail panel";
}

TEST(ShippedLevel, TheCountdownTicksThroughItsLastFiveSeconds) {
  const engine::test::TempFolder data;
  engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
  stored.SetInt("Levels_Levels_System", 1);  // level 2, 30 s from its first paste
  stored.SetInt("state", 1);
  const auto run = scenario::PlayIn(data.Path(), "1.6 tap\n", 33.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto ticks = run.Events("sound", "/Audio/Tick");
  ASSERT_EQ(ticks.size(), 5u) << "00:05 to 00:01";
  const int firstPaste = run.Events("paste").at(0)["frame"];
  EXPECT_NEAR(ticks[0]["frame"].get<int>() - firstPaste, 25 * 60, 2) << "the first with 5 s left";
  EXPECT_NEAR(ticks[4]["frame"].get<int>() - firstPaste, 29 * 60, 2) << "the last with 1 s left";
}

TEST(ShippedLevel, AfterTheLastLevelTheGameSaysItStartsAgainUntilTheFirstPaste) {
  const auto messages = [](const scenario::Run& run) { return run.Events("active", "/Canvas/All Levels Done"); };
  const engine::test::TempFolder fresh;
  const auto first = scenario::PlayIn(fresh.Path(), "", 0.5, 1, "0");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(messages(first).empty()) << "a first launch starts at level 1 without it";

  const engine::test::TempFolder done;
  engine::Preferences stored = engine::Preferences::Open(done / "prefs.sqlite3");
  stored.SetInt("Levels_Levels_System", 24);                                 // past level 24
  stored.SetInt("state", 1);                                                 // the tutorial is behind the player
  const auto run = scenario::PlayIn(done.Path(), "2.5 tap\n", 3.0, 1, "0");  // after the loading screen
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Object("/Canvas/Level Label")["label"], "Level 1");
  const auto shown = messages(run);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]["active"], true);
  EXPECT_EQ(shown[1]["active"], false) << "the first paste puts it away";
  EXPECT_EQ(shown[1]["frame"], run.Events("paste").at(0)["frame"]);
}

TEST(ShippedLevel, ReducedMotionLeavesTheCameraStill) {
  const engine::test::TempFolder moving, still;
  engine::Preferences::Open(still / "prefs.sqlite3").SetInt("ReducedMotion", 1);
  const auto shaken = scenario::PlayIn(moving.Path(), kWinLevelsOneAndTwo, 3.0, 1, "0");
  const auto calm = scenario::PlayIn(still.Path(), kWinLevelsOneAndTwo, 3.0, 1, "0");
  ASSERT_EQ(calm.exitCode, 0) << calm.output;
  EXPECT_FALSE(shaken.Events("camera_shake").empty());
  EXPECT_FALSE(calm.Events("paste").empty());
  EXPECT_TRUE(calm.Events("camera_shake").empty()) << "no shake at any paste";
}

TEST(ShippedLevel, ReducedMotionLetsALostLevelsCubesTumbleRatherThanFly) {
  // The farthest a blown-apart cube gets from the level in the second after the loss.
  const auto spread = [](const scenario::Run& run) {
    double farthest = 0;
    for (const auto& object : run.dump["objects"]) {
      const std::string path = object["path"];
      if (!path.starts_with("/Cube")) continue;  // cubes leave the spawner as they fly
      double squared = 0;
      for (const auto& coordinate : object["position"])
        squared += std::pow(std::stod(coordinate.get<std::string>()), 2);
      farthest = std::max(farthest, std::sqrt(squared));
    }
    return farthest;
  };
  const std::string loss = "2.9 tap\n";  // into the kill zone
  const engine::test::TempFolder moving, still;
  engine::Preferences::Open(moving / "prefs.sqlite3").SetInt("state", 1);
  engine::Preferences stillPrefs = engine::Preferences::Open(still / "prefs.sqlite3");
  stillPrefs.SetInt("state", 1);
  stillPrefs.SetInt("ReducedMotion", 1);
  const auto flown = scenario::PlayIn(moving.Path(), loss, 4.0, 1, "0");
  const auto calm = scenario::PlayIn(still.Path(), loss, 4.0, 1, "0");
  ASSERT_EQ(flown.Events("game_over").size(), 1u) << flown.output;
  ASSERT_EQ(calm.Events("game_over").size(), 1u) << calm.output;
  EXPECT_LT(spread(calm), 0.5 * spread(flown)) << spread(calm) << " against " << spread(flown);
}

TEST(ShippedLevel, TheSettingsSwitchStoresReducedMotion) {
  const engine::test::TempFolder data;
  const auto run = scenario::PlayIn(
      data.Path(), "@140 click /Canvas/Gear Button\n@150 click /Canvas/Settings Panel/Card/Motion Toggle\n", 3.0, 1,
      "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.dump["preferences"]["ReducedMotion"], nlohmann::json({{"int", 1}}));
}

}  // namespace
