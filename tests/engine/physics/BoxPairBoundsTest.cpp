// The certain answers for box pairs and for a sphere against a box, against Bullet's exact test,
// on boxes turned every way and placed near their touching point, where the two could disagree.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/BoxPairBounds.h"
#include "engine/physics/SphereBoxBounds.h"

namespace {

// Checks two shortcut functions, which may answer true, false or nothing, against the depth Bullet
// measures for the same pair. The random tests pose shapes, ask the shortcut first, skip pairs it
// leaves open, and hold each definite answer to ExactlyDeeper. That helper runs the pair through
// Bullet with a Deepest callback and applies the same depth limit as the shortcut, so the two
// answers are comparable. Two further tests pin down hand-placed poses on both sides of touching.
constexpr float kDepth = 1e-3f;  // the trigger scan's

// Bullet's exact answer, as the trigger scan asks for it: the deepest contact of the pair.
struct Deepest : btCollisionWorld::ContactResultCallback {
  // Bullet calls this once per contact point. Distances are negative when shapes overlap, so the
  // minimum is the deepest point.
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    distance = std::min(distance, point.getDistance());
    return 0;
  }
  // Starts huge so that a pair for which Bullet reports no contact at all counts as not deeper.
  btScalar distance = BT_LARGE_FLOAT;
};

class CertainAnswers : public ::testing::Test {
 protected:
  // The comparison is strict: a deepest distance of -0.002 gives true, -0.0005 gives false. The
  // objects are never added to the world, since contactPairTest works directly on the two it is
  // handed.
  bool ExactlyDeeper(btCollisionObject& a, btCollisionObject& b) {
    Deepest deepest;
    world.contactPairTest(&a, &b, deepest);
    return deepest.distance < -kDepth;
  }

  // The order of these members matters: the dispatcher and the world keep pointers to the ones
  // before them, and destruction runs in reverse.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

// Four normally distributed components, normalized, spread evenly over all rotations; uniform
// components would favour some turns.
btQuaternion RandomTurn(std::mt19937& random) {
  std::normal_distribution<btScalar> component(0, 1);
  btQuaternion turn(component(random), component(random), component(random), component(random));
  return turn.normalized();
}

TEST_F(CertainAnswers, BoxPairsNeverContradictTheExactTest) {
  // The fixed seed repeats the same pairs on each run of a build, so the index in a failure
  // message can be reproduced.
  std::mt19937 random(20261225);
  std::uniform_real_distribution<btScalar> extent(0.05f, 0.8f);
  std::uniform_real_distribution<btScalar> unit(-1, 1);
  std::uniform_int_distribution<int> turned(0, 3);
  int certain = 0, overlapping = 0;
  for (int i = 0; i < 4000; ++i) {
    btBoxShape shapeA(btVector3(extent(random), extent(random), extent(random)));
    btBoxShape shapeB(btVector3(extent(random), extent(random), extent(random)));
    // Small boxes get small margins, as colliders make them.
    shapeA.setMargin(std::min<btScalar>(0.04f, 0.1f * shapeA.getHalfExtentsWithMargin().minAxis()));
    // The cap applies from a smallest half extent of 0.4 up; a half extent of 0.05 gets a margin
    // of 0.005.
    shapeB.setMargin(std::min<btScalar>(0.04f, 0.1f * shapeB.getHalfExtentsWithMargin().minAxis()));
    btCollisionObject a, b;
    a.setCollisionShape(&shapeA);
    b.setCollisionShape(&shapeB);
    // Some pairs unturned or turned alike, as level pieces stand; the rest any way at all.
    const btQuaternion turnA = turned(random) == 0 ? btQuaternion::getIdentity() : RandomTurn(random);
    // One pair in four shares its turn, which gives parallel edges whose cross products are zero,
    // a case that random turns practically never produce.
    const btQuaternion turnB = turned(random) == 0 ? turnA : RandomTurn(random);
    a.setWorldTransform(btTransform(turnA, btVector3(0, 0, 0)));
    // Along a random direction, at about the distance where the boxes start to touch.
    const btVector3 direction = btVector3(unit(random), unit(random), unit(random)).normalized();
    // The sum of the half diagonals: farther apart than this the boxes cannot meet. Two boxes with
    // half extents of 0.5 give about 1.73, so their centres end up 0.35 to 1.73 apart.
    const btScalar reach = shapeA.getHalfExtentsWithMargin().length() + shapeB.getHalfExtentsWithMargin().length();
    b.setWorldTransform(
        btTransform(turnB, direction * reach * std::uniform_real_distribution<btScalar>(0.2f, 1.0f)(random)));

    const std::optional<bool> bound =
        engine::BoxesInterpenetrate(shapeA, a.getWorldTransform(), shapeB, b.getWorldTransform(), kDepth);
    // No answer is not a contradiction. A shortcut that gave up too often would fail the counts
    // after the loop instead.
    if (!bound) continue;
    ++certain;
    overlapping += *bound;
    ASSERT_EQ(*bound, ExactlyDeeper(a, b)) << "pair " << i;
  }
  // Both answers must have come up often enough to mean something.
  EXPECT_GT(overlapping, 500);
  EXPECT_GT(certain - overlapping, 500);
}

// Centres 1 apart with half extents of 0.5 overlap by 0, and 0.9 apart by 0.1. An empty optional
// equals neither true nor false, so both checks demand a definite answer.
TEST_F(CertainAnswers, BoxPairsFaceTouchingNeighboursAreCertainlyApart) {
  btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
  const btTransform here(btQuaternion::getIdentity(), btVector3(0, 0, 0));
  const btTransform next(btQuaternion::getIdentity(), btVector3(1, 0, 0));
  EXPECT_EQ(engine::BoxesInterpenetrate(shape, here, shape, next, kDepth), false);
  const btTransform inside(btQuaternion::getIdentity(), btVector3(0.9f, 0, 0));
  EXPECT_EQ(engine::BoxesInterpenetrate(shape, here, shape, inside, kDepth), true);
}

TEST_F(CertainAnswers, SphereAndBoxNeverContradictTheExactTest) {
  std::mt19937 random(20270104);
  std::uniform_real_distribution<btScalar> extent(0.05f, 0.8f);
  std::uniform_real_distribution<btScalar> radius(0.05f, 2.5f);
  std::uniform_real_distribution<btScalar> unit(-1, 1);
  std::uniform_int_distribution<int> turned(0, 3);
  int certain = 0, overlapping = 0, sphereInside = 0;
  for (int i = 0; i < 4000; ++i) {
    btSphereShape sphereShape(radius(random));
    btBoxShape boxShape(btVector3(extent(random), extent(random), extent(random)));
    boxShape.setMargin(std::min<btScalar>(0.04f, 0.1f * boxShape.getHalfExtentsWithMargin().minAxis()));
    btCollisionObject sphere, box;
    sphere.setCollisionShape(&sphereShape);
    box.setCollisionShape(&boxShape);
    box.setWorldTransform(btTransform(turned(random) == 0 ? btQuaternion::getIdentity() : RandomTurn(random)));
    // From the box's centre out to where the two stop touching, along a random direction.
    const btVector3 direction = btVector3(unit(random), unit(random), unit(random)).normalized();
    const btScalar reach = boxShape.getHalfExtentsWithMargin().length() + sphereShape.getRadius();
    // Starting from 0 puts some sphere centres inside the box, where the nearest surface point no
    // longer gives the direction to separate along.
    const btScalar along = reach * std::uniform_real_distribution<btScalar>(0.0f, 1.0f)(random);
    sphere.setWorldTransform(btTransform(btQuaternion::getIdentity(), direction * along));

    const std::optional<bool> bound = engine::SphereAndBoxInterpenetrate(sphereShape, sphere.getWorldTransform(),
                                                                         boxShape, box.getWorldTransform(), kDepth);
    if (!bound) continue;
    ++certain;
    overlapping += *bound;
    // Closer than the smallest half extent, the centre is inside the box whatever the direction
    // and turn. Centres inside but farther out are not counted.
    sphereInside += along < boxShape.getHalfExtentsWithMargin().minAxis();
    ASSERT_EQ(*bound, ExactlyDeeper(sphere, box)) << "pair " << i;
    // Bullet picks its algorithm by the order of the shape types, so both orders are asked.
    ASSERT_EQ(*bound, ExactlyDeeper(box, sphere)) << "pair " << i << ", the other way round";
  }
  EXPECT_GT(overlapping, 500);
  EXPECT_GT(certain - overlapping, 500);
  EXPECT_GT(sphereInside, 50);
}

TEST_F(CertainAnswers, SphereLeavesTheEdgeToTheExactTest) {
  btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
  btSphereShape sphere(1.0f);
  const btTransform here(btQuaternion::getIdentity(), btVector3(0, 0, 0));
  auto at = [](btScalar x) { return btTransform(btQuaternion::getIdentity(), btVector3(x, 0, 0)); };
  // Half extent 0.5 plus radius 1 touches at exactly 1.5; 1.4 is 0.1 deep and 1.6 leaves a gap of
  // 0.1.
  EXPECT_EQ(engine::SphereAndBoxInterpenetrate(sphere, at(1.5f), box, here, kDepth), std::nullopt);  // touching
  EXPECT_EQ(engine::SphereAndBoxInterpenetrate(sphere, at(1.4f), box, here, kDepth), true);
  EXPECT_EQ(engine::SphereAndBoxInterpenetrate(sphere, at(1.6f), box, here, kDepth), false);
  // A position that is not a number must yield no answer rather than slip through a comparison as
  // a certain one.
  EXPECT_EQ(engine::SphereAndBoxInterpenetrate(sphere, at(std::nanf("")), box, here, kDepth), std::nullopt);
}

}  // namespace
