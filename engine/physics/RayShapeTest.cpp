/*
 * Works out where a ray enters a box or a sphere, choosing the test by Bullet's shape type. A box
 * is handled in its own frame by narrowing the ray to the stretch between each pair of faces, a
 * sphere by solving a quadratic from its centre.
 */
#include "engine/physics/RayShapeTest.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slab test in the box's own frame.
std::optional<float> BoxEntry(const btBoxShape& box, const btTransform& pose, const btVector3& origin,
                              const btVector3& direction, float maxDistance) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 from = pose.invXform(origin);
  // A rotation's transpose is its inverse, and it keeps the direction's length, so distances in
  // the box's frame equal world distances.
  const btVector3 along = pose.getBasis().transpose() * direction;
  bool inside = true;
  float enter = 0.0f;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = from[axis], d = along[axis], h = half[axis];
    inside = inside && std::abs(o) <= h;
    // Parallel to this pair of faces: the ray is between them all the way or misses the box, and
    // dividing by d would give infinity or NaN.
    if (d == 0.0f) {
      if (std::abs(o) > h) return std::nullopt;
      continue;
    }
    float near = (-h - o) / d, far = (h - o) / d;
    // With o = -3, d = 1, h = 0.5 the faces are at 2.5 and 3.5; with o = 3, d = -1 they come out
    // reversed.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  if (inside || enter > leave) return std::nullopt;
  return enter;
}

std::optional<float> SphereEntry(const btSphereShape& sphere, const btTransform& pose, const btVector3& origin,
                                 const btVector3& direction, float maxDistance) {
  const float radius = sphere.getRadius();
  const btVector3 offset = origin - pose.getOrigin();
  const float c = offset.length2() - radius * radius;
  if (c <= 0.0f) return std::nullopt;
  const float b = offset.dot(direction);
  const float discriminant = b * b - c;
  // b >= 0 means the ray is not approaching the centre. For a centre 5 ahead and radius 1, b = -5,
  // c = 24 and the discriminant is 1, so the ray enters at 4.
  if (b >= 0.0f || discriminant < 0.0f) return std::nullopt;
  const float enter = -b - std::sqrt(discriminant);
  if (enter > maxDistance) return std::nullopt;
  return enter;
}

}  // namespace

std::optional<float> RayEntry(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                              const btVector3& direction, float maxDistance) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return BoxEntry(static_cast<const btBoxShape&>(shape), pose, origin, direction, maxDistance);
    case SPHERE_SHAPE_PROXYTYPE:
      return SphereEntry(static_cast<const btSphereShape&>(shape), pose, origin, direction, maxDistance);
    default:
      return std::nullopt;
  }
}

}  // namespace engine
