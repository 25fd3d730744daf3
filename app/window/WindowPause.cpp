/*
 * Filters each frame's input through the pause state: while frames are held the game gets empty
 * input, and the latest focus change waits in held_ to go ahead of the next input released.
 */
#include "app/window/WindowPause.h"

#include <utility>

namespace zelvorn_window {

engine::FrameInput WindowPause::Take(WindowInput input) {
  const bool wasPaused = paused_;
  engine::FrameInput& game = input.game;
  // With the help hidden, a help press during a pause fails this test and shows the help instead
  // of resuming.
  const bool goesOn = wasPaused && (input.escapePressed || !game.taps.empty() || (help_ && input.helpPressed));
  if (goesOn) {
    paused_ = help_ = false;
    game.taps.clear();
    game.keysDown.clear();
  } else if (input.helpPressed) {
    paused_ = help_ = true;
  } else if (input.escapePressed || game.focus == false) {
    paused_ = true;
  }
  holds_ = wasPaused && paused_;
  if (holds_) {
    if (game.focus) held_.focus = game.focus;
    return {};
  }
  engine::FrameInput given = std::exchange(held_, {});
  given.Append(std::move(game));
  return given;
}

}  // namespace zelvorn_window
