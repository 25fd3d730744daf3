#include "engine/physics/BoxPairBounds.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btTransform.h>

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

// Keeps the bounds clear of float noise in both tests and of the exact test's own tolerance.
constexpr btScalar kUncertain = 1e-4f;
// Axes from two nearly parallel edges have no direction worth testing.
constexpr btScalar kShortestAxis = 1e-6f;

btScalar Reach(const btMatrix3x3& axes, const btVector3& half, const btVector3& direction) {
  return half.x() * btFabs(axes.getColumn(0).dot(direction)) + half.y() * btFabs(axes.getColumn(1).dot(direction)) +
         half.z() * btFabs(axes.getColumn(2).dot(direction));
}

// How deep two boxes go into each other: the least overlap of their shadows over the 15 axes on
// which two boxes can be told apart (negative when one of them separates them).
btScalar Depth(const btTransform& poseA, const btVector3& halfA, const btTransform& poseB, const btVector3& halfB) {
  const btMatrix3x3& axesA = poseA.getBasis();
  const btMatrix3x3& axesB = poseB.getBasis();
  const btVector3 between = poseB.getOrigin() - poseA.getOrigin();
  btScalar least = std::numeric_limits<btScalar>::max();
  auto test = [&](btVector3 axis) {
    const btScalar length = axis.length();
    if (length < kShortestAxis) return;
    axis /= length;
    least = std::min(least, Reach(axesA, halfA, axis) + Reach(axesB, halfB, axis) - btFabs(between.dot(axis)));
  };
  for (int i = 0; i < 3; ++i) {
    test(axesA.getColumn(i));
    test(axesB.getColumn(i));
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) test(axesA.getColumn(i).cross(axesB.getColumn(j)));
  return least;
}

}  // namespace

std::optional<bool> BoxesInterpenetrate(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                                        const btTransform& poseB, float depth) {
  if (Depth(poseA, a.getHalfExtentsWithMargin(), poseB, b.getHalfExtentsWithMargin()) < depth - kUncertain)
    return false;
  if (Depth(poseA, a.getHalfExtentsWithoutMargin(), poseB, b.getHalfExtentsWithoutMargin()) > depth + kUncertain)
    return true;
  return std::nullopt;
}

}  // namespace engine
