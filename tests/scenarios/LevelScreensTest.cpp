// The level scene's screens in order: a tap as the loading screen closes meets the first run's
// tutorial, never the level behind it; once the tutorial is finished, the same tap plays. The
// loading screen belongs to the launch: a restart opens on the level.
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

TEST(LevelScreens, ATapAsTheLoadingScreenClosesMeetsTheTutorialUntilItIsFinished) {
  const engine::test::TempFolder data;
  const std::string tapAfterLoading = "1.55 tap\n";  // the loading screen closes at 1.5 s
  const auto first = scenario::PlayIn(data.Path(), tapAfterLoading, 2.5, 1, "0");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_GE(first.First("ui_click", "/Canvas/Tutorial/Tutorial Panel"), 0) << first.output;
  EXPECT_TRUE(first.Events("paste").empty()) << "the tap ends the tutorial and pastes nothing";

  const auto next = scenario::PlayIn(data.Path(), tapAfterLoading, 2.5, 1, "0");
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(next.Events("paste").size(), 1u) << next.output;
  EXPECT_TRUE(next.Events("active", "/Canvas/Tutorial/Tutorial Panel").empty()) << "never shown again";
}

TEST(LevelScreens, ARestartOpensOnTheLevelWithoutTheLoadingScreen) {
  const engine::test::TempFolder data;
  engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
  stored.SetInt("state", 1);
  stored.SetInt("Levels_Levels_System", 5);
  // The tap at 2.9 s loses level 6 (a kill zone beside its start); the tap right after the
  // restart already plays.
  const auto run = scenario::PlayIn(
      data.Path(), "2.9 tap\n3.5 click /Canvas/Level Over Panel/Restart Button\n3.7 tap\n", 4.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.Events("scene_load").size(), 2u) << run.output;
  const auto screen = run.Events("active", "/Canvas/Loading Screen");
  ASSERT_EQ(screen.size(), 2u) << "shown and hidden once, at launch";
  EXPECT_LT(screen[1]["frame"], run.Events("scene_load")[1]["frame"]);
  ASSERT_EQ(run.Events("paste").size(), 2u) << run.output;
  EXPECT_GT(run.Events("paste")[1]["frame"], run.Events("scene_load")[1]["frame"]);
}

}  // namespace
