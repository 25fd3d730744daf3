#pragma once
// An axis-aligned box in world space.
#include "engine/core/Math.h"

namespace engine {

struct Aabb {
  Vec3 min{0.0f};  // world units, the smallest corner
  Vec3 max{0.0f};  // world units, the largest corner
  friend bool operator==(const Aabb&, const Aabb&) = default;
};

}  // namespace engine
