// The shipped level scene played as a player would: taps where the autoplay bot tapped at seed
// 1, so the run wins, then waits.
#include <gtest/gtest.h>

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

TEST(ShippedLevel, TheSettingsSwitchStoresReducedMotion) {
  const engine::test::TempFolder data;
  const auto run = scenario::PlayIn(
      data.Path(), "@140 click /Canvas/Gear Button\n@150 click /Canvas/Settings Panel/Card/Motion Toggle\n", 3.0, 1,
      "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.dump["preferences"]["ReducedMotion"], nlohmann::json({{"int", 1}}));
}

}  // namespace
