/*
 * Finds the nearest hit by testing the exact shape of each collider the grid proposes, feeding the
 * best distance back so that the walk can stop early.
 */
#include "engine/physics/RayQuery.h"

#include <limits>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/RayGrid.h"
#include "engine/physics/RayShapeTest.h"

namespace engine {

std::optional<RayHit> NearestRayHit(RayGrid& grid, Vec3 origin, Vec3 unitDirection, float maxDistance,
                                    uint32_t layerMask) {
  const btVector3 from = ToBullet(origin);
  const btVector3 direction = ToBullet(unitDirection);
  ColliderSlot* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  grid.Walk(from, direction, maxDistance, [&](ColliderSlot& slot) {
    // A masked-out collider still returns the current best, since the walk takes every answer as
    // its stopping distance.
    if (!((1u << slot.syncedLayer) & layerMask)) return bestDistance;
    const std::optional<float> entry = RayEntry(*slot.shape, WorldPoseOf(slot), from, direction, maxDistance);
    // bestDistance starts at infinity, so a tie at a finite distance means `best` is already set.
    if (entry && (*entry < bestDistance || (*entry == bestDistance && slot.serial < best->serial))) {
      best = &slot;
      bestDistance = *entry;
    }
    return bestDistance;
  });
  if (!best) return std::nullopt;
  return RayHit{&best->collider, FromBullet(from + direction * bestDistance), bestDistance};
}

}  // namespace engine
