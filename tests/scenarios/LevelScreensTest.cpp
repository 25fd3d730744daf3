// The level scene's screens in order: a tap as the loading screen closes meets the first run's
// tutorial, never the level behind it; once the tutorial is finished, the same tap plays.
#include <gtest/gtest.h>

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

}  // namespace
