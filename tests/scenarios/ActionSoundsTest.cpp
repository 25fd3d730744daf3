// Every action the player takes is heard, and once: a button clicks, a toggle flips, the tutorial
// card chimes as it appears, while a paste or a purchase keeps its own sound without a click on top.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

// A first launch: the tutorial card over the loading screen, tapped away; the settings opened, the
// motion toggle flipped, the card closed; a paste; the shop opened and a power tried without gold.
constexpr const char* kEveryKindOfAction =
    "@127 tap\n"
    "@160 click /Canvas/Gear Button\n"
    "@170 click /Canvas/Settings Panel/Card/Motion Toggle\n"
    "@180 click /Canvas/Settings Panel/Card/Close Button\n"
    "@200 tap\n"
    "@210 click /Canvas/Shop Button\n"
    "@220 click /Canvas/Shop Panel/Entry 0/Buy Button\n";

TEST(ActionSounds, EachActionPlaysItsOwnSoundOnTheFrameItHappens) {
  const engine::test::TempFolder data;
  const auto run = scenario::PlayIn(data.Path(), kEveryKindOfAction, 4.0, 1, "0");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::map<std::string, std::vector<int>> heard;  // source -> frames
  for (const auto& sound : run.Events("sound")) heard[sound["object"]].push_back(sound["frame"]);

  const std::map<std::string, std::vector<int>> expected{
      {"/Audio/Click", {127, 160, 180, 210}},
      {"/Audio/Toggle", {170}},
      {"/Audio/Paste", {200}},
      {"/Audio/No Gold", {220}},
  };
  for (const auto& [source, frames] : expected) EXPECT_EQ(heard[source], frames) << source;
  ASSERT_EQ(heard["/Canvas/Tutorial/Tutorial Panel/Chime"].size(), 1u) << "the card chimes once, as it opens";
  EXPECT_LT(heard["/Canvas/Tutorial/Tutorial Panel/Chime"][0], 127);
}

}  // namespace
