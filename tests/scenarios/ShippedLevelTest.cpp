// The shipped level scene played as a player would: taps where the autoplay bot tapped at seed
// 1, so the run wins, then waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

// The tutorial's card (shown behind the loading screen), levels 1 and 2 with their Next buttons,
// then the pastes up level 3's column under its 30 s countdown.
constexpr const char* kWinLevelsOneToThree =
    "@92 tap\n@93 tap\n@109 tap\n@111 click /Canvas/Level Win Panel/Next Button\n"
    "@203 tap\n@220 tap\n@274 tap\n@275 click /Canvas/Level Win Panel/Next Button\n"
    "@367 tap\n@368 tap\n@384 tap\n@438 tap\n";

TEST(ShippedLevel, AWonTimedLevelKeepsItsWinWhenTheCountdownWouldHaveRunOut) {
  const engine::test::TempFolder data;
  const auto run = scenario::PlayIn(data.Path(), kWinLevelsOneToThree, 45.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.Events("game_win", "/Level Holder/Level 3").size(), 1u) << "the taps win level 3";
  EXPECT_TRUE(run.Events("game_over").empty()) << "no loss 30 s after the first paste";
  EXPECT_EQ(run.Object("/Canvas/Level Win Panel")["active"], true);
  EXPECT_EQ(run.Object("/Canvas/Level Over Panel")["active"], false);
  const auto timer = run.Events("label", "/Canvas/Timer Panel/Timer Text");
  ASSERT_FALSE(timer.empty());
  EXPECT_NE(timer.back()["text"], "Timer Out !") << "the countdown stopped with the win";
  EXPECT_EQ(run.Object("/Level Holder/Level 3/Countdown")["active"], false);
  const std::string facts = run.Object("/Canvas/Level Win Panel/Facts")["label"];
  EXPECT_TRUE(facts.ends_with(" s left")) << facts;
}

TEST(ShippedLevel, TheWinPanelSaysWhatItsStarsWereFor) {
  const engine::test::TempFolder data;
  engine::Preferences::Open(data / "prefs.sqlite3").SetInt("state", 1);
  engine::Preferences::Open(data / "prefs.sqlite3").SetInt("Levels_Levels_System", 4);  // level 5: gold
  const auto run = scenario::PlayIn(data.Path(), "3.6 tap\n3.8 tap\n4.3 tap\n4.5 tap\n", 5.5, 1, "0");
  ASSERT_EQ(run.Events("game_win").size(), 1u) << run.output;
  const std::string facts = run.Object("/Canvas/Level Win Panel/Facts")["label"];
  EXPECT_TRUE(facts.starts_with("Gold ") && facts.ends_with("/4  \xc2\xb7  no limit")) << facts;
  const std::string gold = run.Object("/Canvas/Gold Display/Gold Text")["label"];
  EXPECT_NE(gold, "0");
  EXPECT_EQ(run.Object("/Canvas/Level Win Panel/Reward")["label"], "+" + gold + " gold") << "all of it won here";
}

TEST(ShippedLevel, ALossEndsTheCountdownAndTakesBackThePraise) {
  const auto startAtLevel16 = [](const engine::test::TempFolder& data) {
    engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
    stored.SetInt("Levels_Levels_System", 15);  // level 16, under its 31 s countdown
    stored.SetInt("state", 1);
  };
  // A tap just after the preview hops onto the kill zone beside the start; the run goes on well
  // past the countdown's end.
  const engine::test::TempFolder probeData, data;
  startAtLevel16(probeData);
  startAtLevel16(data);
  int killHop = -1;
  for (const auto& hop : scenario::PlayIn(probeData.Path(), "", 6.0, 1, "0").Events("hop"))
    if (killHop < 0 && hop["frame"].get<int>() > 100 && hop["cell"] == nlohmann::json::array({1, 1, 0}))
      killHop = hop["frame"];
  ASSERT_GT(killHop, 0);
  const auto run = scenario::PlayIn(data.Path(), "@" + std::to_string(killHop + 1) + " tap\n", 40.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto over = run.Events("game_over");
  ASSERT_EQ(over.size(), 1u) << run.output;
  EXPECT_EQ(over[0]["cause"], "kill_zone");
  for (const auto& label : run.Events("label", "/Canvas/Timer Panel/Timer Text"))
    EXPECT_NE(label["text"], "Timer Out !") << "at frame " << label["frame"];
  EXPECT_EQ(run.Object("/Level Holder/Level 16/Countdown")["active"], false);
  EXPECT_EQ(run.Object("/Canvas/Praise Anchor")["active"], false) << "no praise over the fail panel";
}

TEST(ShippedLevel, TheCountdownTicksThroughItsLastFiveSeconds) {
  const engine::test::TempFolder data;
  engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
  stored.SetInt("Levels_Levels_System", 2);  // level 3, 30 s from its first paste
  stored.SetInt("state", 1);
  const auto run = scenario::PlayIn(data.Path(), "1.6 tap\n", 33.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto ticks = run.Events("sound", "/Audio/Tick");
  ASSERT_EQ(ticks.size(), 5u) << "00:05 to 00:01";
  const int firstPaste = run.Events("paste").at(0)["frame"];
  EXPECT_NEAR(ticks[0]["frame"].get<int>() - firstPaste, 25 * 60, 2) << "the first with 5 s left";
  EXPECT_NEAR(ticks[4]["frame"].get<int>() - firstPaste, 29 * 60, 2) << "the last with 1 s left";
}

// A stored level index means the same level as it did when only 24 levels shipped; past the
// hand-made levels the game goes on with generated ones instead of starting over.
TEST(ShippedLevel, AStoredLevelIndexLoadsItsLevelAlsoPastTheHandMadeOnes) {
  struct Case {
    int storedIndex;
    const char* label;
    const char* levelObject;
  };
  for (const Case& c :
       {Case{5, "Level 6", "/Level Holder/Level 6"}, Case{23, "Level 24", "/Level Holder/Level 24"},
        Case{24, "Level 25", "/Level Holder/Level 25"}, Case{42, "Level 43", "/Level Holder/Generated Level"},
        Case{400, "Level 401", "/Level Holder/Generated Level"}}) {
    SCOPED_TRACE(c.storedIndex);
    const engine::test::TempFolder data;
    engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
    stored.SetInt("Levels_Levels_System", c.storedIndex);
    stored.SetInt("state", 1);  // the tutorial is behind the player
    const auto run =
        scenario::PlayIn(data.Path(), "2.5 tap\n3 tap\n3.5 tap\n", 4.0, 1, "0");  // after the loading screen
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Object("/Canvas/Level Label")["label"], c.label);
    EXPECT_FALSE(run.Events("paste", c.levelObject).empty()) << "the level plays";
    EXPECT_TRUE(run.Events("active", "/Canvas/All Levels Done").empty()) << "the levels never run out";
  }
}

TEST(ShippedLevel, ReducedMotionLeavesTheCameraStill) {
  const engine::test::TempFolder moving, still;
  engine::Preferences::Open(still / "prefs.sqlite3").SetInt("ReducedMotion", 1);
  const auto shaken = scenario::PlayIn(moving.Path(), kWinLevelsOneToThree, 3.0, 1, "0");
  const auto calm = scenario::PlayIn(still.Path(), kWinLevelsOneToThree, 3.0, 1, "0");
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
  const std::string loss = "2.9 tap\n";  // into the kill zone beside level 6's start
  const engine::test::TempFolder moving, still;
  engine::Preferences movingPrefs = engine::Preferences::Open(moving / "prefs.sqlite3");
  movingPrefs.SetInt("state", 1);
  movingPrefs.SetInt("Levels_Levels_System", 5);
  engine::Preferences stillPrefs = engine::Preferences::Open(still / "prefs.sqlite3");
  stillPrefs.SetInt("state", 1);
  stillPrefs.SetInt("Levels_Levels_System", 5);
  stillPrefs.SetInt("ReducedMotion", 1);
  const auto flown = scenario::PlayIn(moving.Path(), loss, 4.0, 1, "0");
  const auto calm = scenario::PlayIn(still.Path(), loss, 4.0, 1, "0");
  ASSERT_EQ(flown.Events("game_over").size(), 1u) << flown.output;
  ASSERT_EQ(calm.Events("game_over").size(), 1u) << calm.output;
  EXPECT_LT(spread(calm), 0.5 * spread(flown)) << spread(calm) << " against " << spread(flown);
}

TEST(ShippedLevel, TheSettingsSwitchStoresReducedMotion) {
  const engine::test::TempFolder data;
  // Frames 140 and 150 lie after the loading screen closes at 1.5 s, which is frame 90.
  const auto run = scenario::PlayIn(
      data.Path(), "@140 click /Canvas/Gear Button\n@150 click /Canvas/Settings Panel/Card/Motion Toggle\n", 3.0, 1,
      "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The same key and value that the test above stores by hand, so the switch and the still camera
  // meet in one setting.
  EXPECT_EQ(run.dump["preferences"]["ReducedMotion"], nlohmann::json({{"int", 1}}));
}

}  // namespace
