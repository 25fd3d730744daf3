#pragma once
// An axis-aligned box, in the space of the points it was made from.
#include <span>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 min{0.0f};  // smallest x, y and z; the origin for an empty box
  Vec3 max{0.0f};  // largest x, y and z; the origin for an empty box

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  // The smallest box holding every point; a zero box at the origin when there are none.
  static Bounds Enclosing(std::span<const Vec3> points);
};

}  // namespace engine
