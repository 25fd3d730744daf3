#pragma once
// What the window or the headless runner hands the engine between two frames.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct FrameInput {
  std::vector<std::string> keysDown;  // keys that went down: "up", "right", "space", ...
  // Pointer taps in normalised screen coordinates: (0, 0) top left, (1, 1) bottom right.
  std::vector<Vec2> taps;
  // Clicks on a button or toggle named by its object path ("/Canvas/Restart").
  std::vector<std::string> clicks;
  std::optional<bool> focus;  // the app gained (true) or lost (false) focus
  bool Empty() const { return keysDown.empty() && taps.empty() && clicks.empty() && !focus; }
  // Adds what came after this (another front end's input for the same frame): its keys, taps and
  // clicks follow these, and its focus change, if any, wins.
  void Append(FrameInput&& later) {
    keysDown.insert(keysDown.end(), std::make_move_iterator(later.keysDown.begin()),
                    std::make_move_iterator(later.keysDown.end()));
    taps.insert(taps.end(), later.taps.begin(), later.taps.end());
    clicks.insert(clicks.end(), std::make_move_iterator(later.clicks.begin()),
                  std::make_move_iterator(later.clicks.end()));
    if (later.focus) focus = later.focus;
  }
};

}  // namespace engine
