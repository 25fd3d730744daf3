#pragma once
// What a ray cast reports about the nearest collider it met.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider;

// Every layer: the default mask of queries.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct RayHit {
  Collider* collider = nullptr;  // the collider hit; transient: hold a Ref<Collider> to keep it
  Vec3 point{0.0f};              // world point where the ray enters the collider
  float distance = 0.0f;         // world units from the ray's origin to `point`
};

}  // namespace engine
