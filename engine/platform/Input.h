#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// This frame's input as the frame loop saw it: keys that went down and the focus change.
// Key names are lower case: "up", "down", "left", "right", "space", "return", "escape",
// "a".."z", "0".."9".
class Input {
 public:
  // Forgets the previous frame's keys and focus change; called once at the start of a frame.
  void BeginFrame();

  // Records that a key went down this frame; the name is lower-cased, so "Up" and "up" agree.
  void PressKey(std::string name);
  // Whether the key (a lower-case name) went down this frame.
  bool KeyWentDown(std::string_view name) const;

  // Records that the app gained (true) or lost (false) focus this frame; the last one wins.
  void ChangeFocus(bool hasFocus);
  // This frame's focus change, or nullopt when focus did not change.
  std::optional<bool> FocusChange() const { return focusChange_; }

 private:
  std::set<std::string, std::less<>> keysDown_;
  std::optional<bool> focusChange_;
};

}  // namespace engine
