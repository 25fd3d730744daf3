#include "engine/physics/BoxPairBounds.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btTransform.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Keeps the bounds clear of float noise in both tests and of the exact test's own tolerance.
constexpr btScalar kUncertain = 1e-4f;
// Axes from two nearly parallel edges have no direction worth testing.
constexpr btScalar kShortestAxis = 1e-6f;

// Half extents of a box's full shape and of its core.
struct Halves {
  btVector3 full, core;
};

// Whether two boxes go into each other deeper than `depth` by separating axes: the boxes' shadows
// on each of the 15 axes on which two boxes can be told apart overlap by at least their depth of
// interpenetration, and on one of them by exactly that. Written in A's frame, where B's axes are
// the columns of `turn`.
std::optional<bool> Classify(const btTransform& poseA, const Halves& a, const btTransform& poseB, const Halves& b,
                             btScalar depth) {
  const btMatrix3x3& axesA = poseA.getBasis();
  const btMatrix3x3 turn = axesA.transposeTimes(poseB.getBasis());
  const btVector3 offset = (poseB.getOrigin() - poseA.getOrigin()) * axesA;
  btScalar size[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) size[i][j] = btFabs(turn[i][j]);
  bool coresDeeper = true;
  // One axis: the shadows' reaches on it for the full boxes and for the cores, the distance
  // between the centres' shadows, and the axis's length.
  auto apart = [&](btScalar fullReach, btScalar coreReach, btScalar distance, btScalar length) {
    if (length < kShortestAxis) return false;
    if (fullReach - distance < (depth - kUncertain) * length) return true;
    if (coreReach - distance <= (depth + kUncertain) * length) coresDeeper = false;
    return false;
  };
  for (int i = 0; i < 3; ++i) {
    const btScalar full = a.full[i] + b.full.dot(btVector3(size[i][0], size[i][1], size[i][2]));
    const btScalar core = a.core[i] + b.core.dot(btVector3(size[i][0], size[i][1], size[i][2]));
    if (apart(full, core, btFabs(offset[i]), 1)) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btVector3 column(size[0][j], size[1][j], size[2][j]);
    const btScalar distance = btFabs(offset.dot(btVector3(turn[0][j], turn[1][j], turn[2][j])));
    if (apart(a.full.dot(column) + b.full[j], a.core.dot(column) + b.core[j], distance, 1)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      auto reach = [&](const btVector3& halfA, const btVector3& halfB) {
        return halfA[i1] * size[i2][j] + halfA[i2] * size[i1][j] + halfB[j1] * size[i][j2] + halfB[j2] * size[i][j1];
      };
      const btScalar distance = btFabs(offset[i2] * turn[i1][j] - offset[i1] * turn[i2][j]);
      // From the small entries, not as the sine of a cosine near 1: nearly parallel edges must
      // give an axis short enough to leave out.
      const btScalar length = btSqrt(turn[i1][j] * turn[i1][j] + turn[i2][j] * turn[i2][j]);
      if (apart(reach(a.full, b.full), reach(a.core, b.core), distance, length)) return false;
    }
  }
  if (coresDeeper) return true;
  return std::nullopt;
}

}  // namespace

std::optional<bool> BoxesInterpenetrate(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                                        const btTransform& poseB, float depth) {
  return Classify(poseA, {a.getHalfExtentsWithMargin(), a.getHalfExtentsWithoutMargin()}, poseB,
                  {b.getHalfExtentsWithMargin(), b.getHalfExtentsWithoutMargin()}, depth);
}

}  // namespace engine
