#pragma once
// An axis-aligned rectangle in screen pixels: origin at the top left of the screen, y down.
#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
  Vec2 min{0.0f};   // top-left corner, screen px
  Vec2 size{0.0f};  // width and height, screen px; a negative extent holds no point

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + 0.5f * size; }
  // Edges count as inside, so a tap on the border of two touching rects reaches the later one.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
