#pragma once
// What a player would find wrong in one frame of the UI: two visible controls or texts over each
// other, a text larger than its box, an element off the screen, or a control drawn over a panel
// that is meant to hold the screen alone.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiDrawItem.h"

namespace window_test {

// The size in screen px of `text` drawn `pixels` px tall, as the window draws it.
using MeasureText = std::function<engine::Vec2(const std::string& text, float pixels)>;

// Something drawn on top of the scene's UI by the window itself (an ad banner, a close button).
struct OverlayElement {
  std::string name;
  engine::PixelRect box;  // screen px
};

struct LayoutFaults {
  std::vector<std::string> overlaps;  // "A over B"
  std::vector<std::string> clipped;   // texts larger than their boxes
  std::vector<std::string> offScreen;
  float smallestText = 0.0f;  // px: the height of the smallest visible text; 0 when none shows

  size_t Count() const { return overlaps.size() + clipped.size() + offScreen.size(); }
  std::string Describe() const;
};

// Looks at a frame's draw list (back to front) on a screen of `screen` px, with the overlays the
// window draws after it. Elements under a full-screen panel that blocks touches count as hidden.
LayoutFaults FindLayoutFaults(const std::vector<engine::UiDrawItem>& items, const std::vector<OverlayElement>& overlays,
                              engine::Vec2 screen, const MeasureText& measure);

}  // namespace window_test
