#pragma once
// What the window's events mean for the game, as the engine takes input between frames:
//  - a left click or a touch: a tap at that point, normalised over the whole window (0..1, top
//    left origin); the mouse events SDL makes up from touches (and the reverse) are not counted twice;
//  - the space bar: a tap at the centre (0.5, 0.5);
//  - the arrow keys: keysDown "up", "down", "left", "right" (key repeats are not new presses);
//  - focus lost / gained: focus false / true (the last change before a frame wins);
//  - Escape: a request to pause or to go on (WindowPause), not a game key;
//  - F1 or '?': a request for the key help (WindowPause), not a game key;
//  - closing the window: a request to end the session.
#include <SDL.h>

#include "engine/core/FrameInput.h"
#include "engine/core/Math.h"

namespace zelvorn_window {

struct WindowInput {
  engine::FrameInput game;  // for the engine's next frame
  bool closeRequested = false;
  bool escapePressed = false;
  bool helpPressed = false;

  // Adds what `event` means to this. `windowSize` is the window's size in screen coordinates,
  // the space of mouse events.
  void Take(const SDL_Event& event, engine::Vec2 windowSize);
};

}  // namespace zelvorn_window
