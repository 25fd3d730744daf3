#pragma once
// A sprite the UI can name: something drawn over an element's rect, tinted.
#include <imgui.h>

namespace zelvorn_window {

class Sprite {
 public:
  virtual ~Sprite() = default;
  // Draws over the rect from `min` to `max` (screen px, y down, unrotated), every colour
  // multiplied by `tint`.
  virtual void Draw(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImVec4 tint) const = 0;
};

}  // namespace zelvorn_window
