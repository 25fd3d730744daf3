#pragma once
// What the keys mean for the game, as the engine takes input between frames (the terminal's
// counterpart of the window's input):
//  - the space bar: a tap at the centre (0.5, 0.5), as in the window;
//  - the arrow keys: keysDown "up", "down", "left", "right";
//  - Enter: a click on the selected button (by its object path); Tab selects the next one;
//  - a letter or digit: a click on the button whose key it is (upper or lower case alike);
//  - `q` and an interrupt: a request to end the session.
// It keeps only which button is selected, a matter of the view: the game sees clicks and keys.
#include <string>
#include <vector>

#include "app/terminal/TerminalKey.h"
#include "app/terminal/UiView.h"
#include "engine/core/FrameInput.h"

namespace zelvorn_terminal {

struct TerminalInput {
  engine::FrameInput game;  // for the engine's next frame
  bool quitRequested = false;
};

class TerminalControls {
 public:
  // What `keys`, pressed in this order, mean with `ui` on the screen.
  TerminalInput Take(const std::vector<TerminalKey>& keys, const UiView& ui);
  // Object path of the button the player selected with Tab, "" before any: the view shows
  // UiView::Selection of it.
  const std::string& Selected() const { return selected_; }

 private:
  void Press(const UiButton* button, TerminalInput& input);
  std::string selected_;
};

}  // namespace zelvorn_terminal
