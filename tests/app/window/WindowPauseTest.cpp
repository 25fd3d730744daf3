// The window's pause, frame by frame: which frames the game runs and what input it gets.
#include <gtest/gtest.h>

#include "app/window/WindowPause.h"

namespace {

using zelvorn_window::WindowInput;
using zelvorn_window::WindowPause;

WindowInput Nothing() { return {}; }
WindowInput Escape() {
  WindowInput input;
  input.escapePressed = true;
  return input;
}
WindowInput Help() {
  WindowInput input;
  input.helpPressed = true;
  return input;
}
WindowInput Focus(bool gained) {
  WindowInput input;
  input.game.focus = gained;
  return input;
}
WindowInput Tap() {
  WindowInput input;
  input.game.taps.push_back({0.5f, 0.5f});
  return input;
}

struct Frame {
  WindowInput input;
  bool runs;                  // the game's frame runs
  std::optional<bool> focus;  // the focus change the game gets with it
  size_t taps = 0;            // the taps it gets
};

void Expect(const std::vector<Frame>& frames) {
  WindowPause pause;
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    const engine::FrameInput game = pause.Take(frames[i].input);
    EXPECT_EQ(!pause.HoldsFrame(), frames[i].runs);
    EXPECT_EQ(game.focus, frames[i].focus);
    EXPECT_EQ(game.taps.size(), frames[i].taps);
  }
}

TEST(WindowPause, EscapeHoldsTheGameUntilEscapeOrATapAndNeitherReachesIt) {
  Expect({
      {Tap(), true, std::nullopt, 1},
      {Escape(), true, std::nullopt},  // the frame that pauses still runs
      {Nothing(), false, std::nullopt},
      {Tap(), true, std::nullopt, 0},  // goes on, and pastes nothing
      {Tap(), true, std::nullopt, 1},
      {Escape(), true, std::nullopt},
      {Escape(), true, std::nullopt},
      {Nothing(), true, std::nullopt},
  });
}

TEST(WindowPause, LosingFocusPausesAndTheGameHearsEveryFocusChange) {
  Expect({
      {Focus(false), true, false},  // the game hears the loss with the frame that pauses
      {Nothing(), false, std::nullopt},
      {Focus(true), false, std::nullopt},  // coming back does not go on by itself ...
      {Nothing(), false, std::nullopt},
      {Tap(), true, true, 0},  // ... the player does; the gain comes with that frame
      {Nothing(), true, std::nullopt},
  });
}

TEST(WindowPause, TheKeyHelpPausesUntilItIsPutAway) {
  WindowPause pause;
  pause.Take(Help());
  EXPECT_TRUE(pause.ShowsHelp());
  pause.Take(Nothing());
  EXPECT_TRUE(pause.HoldsFrame());
  pause.Take(Help());
  EXPECT_FALSE(pause.Paused()) << "F1 again puts it away";
  pause.Take(Escape());
  pause.Take(Help());
  EXPECT_TRUE(pause.ShowsHelp()) << "help over a pause";
  pause.Take(Tap());
  EXPECT_FALSE(pause.Paused());
  EXPECT_FALSE(pause.ShowsHelp());
}

}  // namespace
