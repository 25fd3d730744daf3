// The warnings as a level runs short: the countdown's last seconds and the budget's last block
// turn their labels to the warning colour and fire once for each second or block, never again
// for the same one.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/CountdownTimer.h"
#include "game/LastChanceWarning.h"
#include "game/LimitedCubes.h"

namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so whole seconds fall on frame ends

struct Stage {
  engine::Engine engine;
  engine::SceneObject& panel = engine.CreateObject("Panel");
  engine::TextLabel& label = panel.AddComponent<engine::TextLabel>();
  std::vector<double> fired;  // when the warning fired, in scaled seconds

  Zelvorn::LastChanceWarning& Warning() {
    auto& warning = engine.CreateObject("Warnings").AddComponent<Zelvorn::LastChanceWarning>();
    warning.onLastSecond.AddListener([this] { fired.push_back(engine.GetTime().Now()); });
    warning.onLastBlock.AddListener([this] { fired.push_back(engine.GetTime().Now()); });
    return warning;
  }
};

TEST(LastChanceWarning, TheCountdownWarnsOnceInEachOfItsLastFiveSeconds) {
  Stage stage;
  auto& timer = stage.engine.CreateObject("Countdown").AddComponent<Zelvorn::CountdownTimer>();
  timer.uiPanel = &stage.panel;
  timer.timeText = &stage.label;
  timer.timeRemaining = 7.0f;
  stage.Warning().timeText = &stage.label;
  const engine::Color white = stage.label.color;
  stage.engine.Frame(kFrame);
  EXPECT_TRUE(stage.fired.empty()) << "a countdown that has not started does not warn";
  timer.StartCountdown();
  for (int i = 0; i < 7; ++i) stage.engine.Frame(kFrame);  // 5.25 s left
  EXPECT_EQ(stage.label.color, white) << "00:06 is no warning yet";
  for (int i = 0; i < 40; ++i) stage.engine.Frame(kFrame);  // past the end
  // Started at 0.25 s: 5 s left at 2.25 s, the first frame that shows "00:05", then each second.
  EXPECT_EQ(stage.fired, (std::vector<double>{2.25, 3.25, 4.25, 5.25, 6.25}));
  EXPECT_EQ(stage.label.color, (engine::Color{1.0f, 0.36f, 0.3f, 1.0f}));
}

TEST(LastChanceWarning, TheBudgetWarnsAtItsLastBlockOnly) {
  Stage stage;
  auto& budget = stage.engine.CreateObject("Budget").AddComponent<Zelvorn::LimitedCubes>();
  budget.uiPanel = &stage.panel;
  budget.blocksCountText = &stage.label;
  budget.blocksCount = 3;
  stage.Warning().blocksText = &stage.label;
  stage.engine.Frame(kFrame);
  budget.DecreaseBlocks();  // 2 left
  stage.engine.Frame(kFrame);
  EXPECT_TRUE(stage.fired.empty());
  budget.DecreaseBlocks();  // 1 left
  stage.engine.Frame(kFrame);
  stage.engine.Frame(kFrame);
  EXPECT_EQ(stage.fired.size(), 1u) << "once, not every frame";
  EXPECT_EQ(stage.label.color, (engine::Color{1.0f, 0.36f, 0.3f, 1.0f}));
}

}  // namespace
