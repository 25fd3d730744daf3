#pragma once
// "broken-screen": the cracked glass shown when a level is lost, drawn as lines rather than an
// image so it stays sharp at any window size. The cracks radiate from an impact point a little
// right of and above the centre, with rings of shorter cracks joining them; the pattern is the
// same on every run. It keeps its shape on any rect (cracks that leave the rect are clipped).
#include <vector>

#include "app/window/Sprite.h"

namespace zelvorn_window {

class CrackSprite : public Sprite {
 public:
  CrackSprite();
  void Draw(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImVec4 tint) const override;

 private:
  // Polylines in units of the rect's longer side, relative to the impact point.
  std::vector<std::vector<ImVec2>> cracks_;
};

}  // namespace zelvorn_window
