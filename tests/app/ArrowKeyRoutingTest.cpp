// Arrow keys in the window: clicks on the shown arrow buttons while the arrow panel is up, plain
// keys otherwise.
#include <gtest/gtest.h>

#include "app/ArrowKeyRouting.h"
#include "game/ArowControl.h"
#include "tests/game/EconomyStage.h"

namespace {

// Checks how arrow keys turn into button clicks, first on the input alone and then through a whole
// frame. While the arrow panel is up, RouteArrowKeys() moves the four arrow names out of
// `keysDown` and adds the matching button paths to `clicks` in the order pressed; without the
// panel it leaves the input as it is. The second test puts clicks straight into the engine's
// pending input and watches the preview cube and the "steer" events.
TEST(ArrowKeyRouting, ArrowKeysClickTheShownArrowButtonsAndOtherKeysPass) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  stage.Frames(1);
  engine::FrameInput hidden;
  hidden.keysDown = {"up", "right", "space"};
  zelvorn_app::RouteArrowKeys(stage.engine, hidden);
  EXPECT_EQ(hidden.keysDown, (std::vector<std::string>{"up", "right", "space"})) << "no panel: the game's own keys";
  EXPECT_TRUE(hidden.clicks.empty());

  stage.Find("/Economy").GetComponent<Zelvorn::ArowControl>()->ShowArrowPanel();
  engine::FrameInput shown;
  // The space between the arrows shows that other keys stay behind.
  shown.keysDown = {"up", "space", "left", "down", "right"};
  zelvorn_app::RouteArrowKeys(stage.engine, shown);
  EXPECT_EQ(shown.keysDown, std::vector<std::string>{"space"});
  EXPECT_EQ(shown.clicks, (std::vector<std::string>{"/Canvas/Arrow Panel/Up", "/Canvas/Arrow Panel/Left",
                                                    "/Canvas/Arrow Panel/Down", "/Canvas/Arrow Panel/Right"}));
}

TEST(ArrowKeyRouting, ArrowButtonSteersThePreviewOntoAFreeNeighbourOnly) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  stage.Frames(1);
  stage.Find("/Economy").GetComponent<Zelvorn::ArowControl>()->ShowArrowPanel();
  const std::string preview = "/Level Holder/economy-corridor/Preview Cube";
  stage.engine.PendingInput().clicks = {"/Canvas/Arrow Panel/Up"};  // (0, 2) is a ceiling cube
  stage.Frames(1);
  EXPECT_EQ(stage.Find(preview).GetTransform().Position(), engine::Vec3(1, 1, 0));
  // A blocked step moves nothing and writes no event.
  EXPECT_TRUE(stage.Events("steer").empty());
  stage.engine.PendingInput().clicks = {"/Canvas/Arrow Panel/Right"};
  stage.Frames(1);
  const auto steered = stage.Events("steer");
  ASSERT_EQ(steered.size(), 1u);
  // The event names the cell entered, not a position: the cube already stood at position (1, 1, 0)
  // before this step.
  EXPECT_EQ(steered[0]["cell"], nlohmann::json::parse("[1,1,0]"));
}

}  // namespace
