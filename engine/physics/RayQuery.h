#pragma once
// Internal to the physics module: the nearest collider along a ray.
#include <cstdint>
#include <optional>

#include "engine/physics/RayHit.h"

namespace engine {

class RayGrid;

// Candidates come from the ray grid (which must be up to date); each is tested exactly.
// `unitDirection` has length 1; `layerMask` selects the layers whose colliders can be hit (every
// object takes rays of every group, so only the object's group is tested against the mask).
// Equally near hits go to the collider that entered the world first.
std::optional<RayHit> NearestRayHit(RayGrid& grid, Vec3 origin, Vec3 unitDirection, float maxDistance,
                                    uint32_t layerMask);

}  // namespace engine
