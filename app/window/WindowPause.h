#pragma once
// The window's own pause, for a player who steps away: Escape, or the window losing focus,
// stops the game's frames (and with them every countdown and hop) until the player goes on with
// Escape, a click, a touch or the space bar. The game still hears every focus change: the frame
// that pauses runs with it, and a change while paused comes with the first frame after. What
// ends the pause never reaches the game, so going on pastes nothing. Headless runs and scripted
// sessions have no such pause; their focus events are the game's alone. F1 or '?' pauses the
// same way with the key help shown, and goes away as the pause does (or with F1 or '?' again).
#include "app/window/WindowInput.h"

namespace zelvorn_window {

class WindowPause {
 public:
  // Takes one frame's window input and gives what of it the game gets this frame.
  engine::FrameInput Take(WindowInput input);
  // True when this frame's game step is to be left out: paused before the input and still now.
  bool HoldsFrame() const { return holds_; }
  bool Paused() const { return paused_; }
  bool ShowsHelp() const { return paused_ && help_; }

 private:
  bool paused_ = false;
  bool holds_ = false;
  bool help_ = false;
  engine::FrameInput held_;  // focus changes while paused, for the first frame after
};

}  // namespace zelvorn_window
