#pragma once
// Internal to the physics module: exact ray tests against the shapes colliders are made of.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include <optional>

namespace engine {

// Distance along the ray (unit `direction`) at which it enters `shape` placed at `pose`, when
// that is within `maxDistance`. A ray that starts inside the shape or on its surface does not
// enter it. Only boxes and spheres are known; other shapes are never entered.
std::optional<float> RayEntry(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                              const btVector3& direction, float maxDistance);

}  // namespace engine
