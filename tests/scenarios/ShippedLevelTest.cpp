// The shipped level scene played as a player would: taps where the autoplay bot tapped at seed
// 1, so the run wins, then waits.
#include <gtest/gtest.h>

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
}

// A stored level index means the same level as it did when only 24 levels shipped; past the
// hand-made levels the game goes on with generated ones instead of starting over.
TEST(ShippedLevel, AStoredLevelIndexLoadsItsLevelAlsoPastTheHandMadeOnes) {
  struct Case {
    int storedIndex;
    const char* label;
    const char* levelObject;
  };
  for (const Case& c : {Case{5, "Level 6", "/Level Holder/Level 6"}, Case{23, "Level 24", "/Level Holder/Level 24"},
                        Case{24, "Level 25", "/Level Holder/Generated Level"},
                        Case{400, "Level 401", "/Level Holder/Generated Level"}}) {
    SCOPED_TRACE(c.storedIndex);
    const engine::test::TempFolder data;
    engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
    stored.SetInt("Levels_Levels_System", c.storedIndex);
    stored.SetInt("state", 1);                                                 // the tutorial is behind the player
    const auto run = scenario::PlayIn(data.Path(), "2.5 tap\n", 3.0, 1, "0");  // after the loading screen
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Object("/Canvas/Level Label")["label"], c.label);
    EXPECT_EQ(run.Events("paste", c.levelObject).size(), 1u) << "the level plays";
    EXPECT_TRUE(run.Events("active", "/Canvas/All Levels Done").empty()) << "the levels never run out";
  }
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

TEST(ShippedLevel, TheSettingsSwitchStoresReducedMotion) {
  const engine::test::TempFolder data;
  const auto run = scenario::PlayIn(
      data.Path(), "@140 click /Canvas/Gear Button\n@150 click /Canvas/Settings Panel/Card/Motion Toggle\n", 3.0, 1,
      "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.dump["preferences"]["ReducedMotion"], nlohmann::json({{"int", 1}}));
}

}  // namespace
