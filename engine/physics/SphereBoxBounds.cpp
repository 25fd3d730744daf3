/*
 * Takes the sphere's centre into the box's own frame and compares one signed distance with the
 * depth asked for.
 */
#include "engine/physics/SphereBoxBounds.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {

std::optional<bool> SphereAndBoxInterpenetrate(const btSphereShape& sphere, const btTransform& spherePose,
                                               const btBoxShape& box, const btTransform& boxPose, float depth) {
  const btScalar margin = box.getMargin();
  const btVector3 core = box.getHalfExtentsWithMargin() - btVector3(margin, margin, margin);
  // The box is symmetric, so absolute coordinates leave one corner to consider.
  const btVector3 centre = boxPose.invXform(spherePose.getOrigin()).absolute();
  // Signed distance from the centre to the core: outside, to its nearest point; inside, to its
  // nearest face, negative.
  const btVector3 beyond = centre - core;
  const btVector3 outside(std::max<btScalar>(beyond.x(), 0), std::max<btScalar>(beyond.y(), 0),
                          std::max<btScalar>(beyond.z(), 0));
  const btScalar inside = std::min<btScalar>(std::max({beyond.x(), beyond.y(), beyond.z()}), 0);
  // With core 0.46, margin 0.04, radius 0.5 and the centre 0.9 out along x, this is 0.44 - 0.04 -
  // 0.5 = -0.1: deeper than a depth of 0.05.
  const btScalar distance = outside.length() + inside - margin - sphere.getRadius();
  if (std::isnan(distance) || std::abs(distance + depth) < kSphereBoxBand) return std::nullopt;
  return distance < -depth;
}

}  // namespace engine
