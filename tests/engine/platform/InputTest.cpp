/*
 * Feeds key presses and focus changes to Input by hand and checks what it answers before and after
 * BeginFrame, the call that starts a new frame and forgets the events of the last one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace engine {
namespace {

TEST(PlatformInputTest, KeysCountOnlyForTheFrameTheyWentDown) {
  Input input;
  input.BeginFrame();
  input.PressKey("right");
  input.PressKey("space");

  EXPECT_TRUE(input.KeyWentDown("right"));
  EXPECT_TRUE(input.KeyWentDown("space"));
  EXPECT_FALSE(input.KeyWentDown("left"));

  input.BeginFrame();
  EXPECT_FALSE(input.KeyWentDown("right"));
  EXPECT_FALSE(input.KeyWentDown("space"));
}

TEST(PlatformInputTest, KeyNamesAreFoldedToLowerCase) {
  Input input;
  input.PressKey("Return");
  input.PressKey("A");

  EXPECT_TRUE(input.KeyWentDown("return"));
  EXPECT_TRUE(input.KeyWentDown("a"));
}

TEST(PlatformInputTest, FocusChangeKeepsTheLastOfTheFrame) {
  Input input;
  // nullopt says that no change came in, which differs from a change to false.
  EXPECT_EQ(input.FocusChange(), std::nullopt);

  input.ChangeFocus(false);
  input.ChangeFocus(true);
  EXPECT_EQ(input.FocusChange(), true);

  input.BeginFrame();
  EXPECT_EQ(input.FocusChange(), std::nullopt);
}

}  // namespace
}  // namespace engine
