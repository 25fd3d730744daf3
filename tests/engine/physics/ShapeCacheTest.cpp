// Shared collision shapes: colliders of one kind and size share a shape, and a collider that
// changes size gets its own without reshaping the others.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <gtest/gtest.h>

#include "engine/physics/ShapeCache.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

std::unique_ptr<btCollisionShape> Box(float half, float margin = 0.04f) {
  auto box = std::make_unique<btBoxShape>(btVector3(half, half, half));
  box->setMargin(margin);
  return box;
}

TEST(ShapeCache, SharesEqualShapesWhileTheyAreInUse) {
  engine::ShapeCache cache;
  std::shared_ptr<btCollisionShape> box = cache.Share(Box(0.5f));
  EXPECT_EQ(cache.Share(Box(0.5f)), box);
  EXPECT_NE(cache.Share(Box(0.25f)), box) << "another size";
  EXPECT_NE(cache.Share(Box(0.5f, 0.02f)), box) << "another margin";
  EXPECT_NE(cache.Share(std::make_unique<btSphereShape>(0.5f)), box) << "another kind";
  const std::shared_ptr<btCollisionShape> sphere = cache.Share(std::make_unique<btSphereShape>(0.5f));
  EXPECT_EQ(cache.Share(std::make_unique<btSphereShape>(0.5f)), sphere);
  const std::shared_ptr<btCollisionShape> capsule = cache.Share(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
  EXPECT_NE(cache.Share(std::make_unique<btCapsuleShape>(0.5f, 1.0f)), capsule) << "kinds it cannot compare stay apart";

  const std::weak_ptr<btCollisionShape> watch = box;
  box.reset();
  EXPECT_TRUE(watch.expired()) << "the cache does not keep a shape alive";
}

class SharedShapes : public physics_test::PhysicsScene {};

TEST_F(SharedShapes, ResizingOneColliderLeavesItsTwinsAsTheyWere) {
  Cube("Left", {0, 0, 0});
  engine::SceneObject& right = Cube("Right", {5, 0, 0});
  right.GetComponent<engine::BoxCollider>()->SetSize({3, 3, 3});
  // A ray along y = 1.2 passes over the unit cube and through the grown one.
  const std::optional<engine::RayHit> overLeft = physics.RayCast({-2, 1.2f, 0}, {1, 0, 0}, 4.0f);
  EXPECT_FALSE(overLeft.has_value()) << "the left cube kept its unit size";
  const std::optional<engine::RayHit> intoRight = physics.RayCast({-2, 1.2f, 0}, {1, 0, 0}, 10.0f);
  ASSERT_TRUE(intoRight.has_value());
  EXPECT_EQ(intoRight->collider->Object().Name(), "Right");
}

// A collider keeps its shape while a body comes and goes on its object, as at a loss; a scale
// set just before the body comes, not yet carried, must still reshape it.
TEST_F(SharedShapes, ABodyComingOrGoingKeepsTheShapeUnlessTheObjectWasScaled) {
  engine::SceneObject& kept = Cube("Kept", {0, 0, 0});
  engine::SceneObject& scaled = Cube("Scaled", {5, 0, 0});
  Steps(1);
  for (engine::SceneObject* cube : {&kept, &scaled}) {
    if (cube == &scaled) cube->GetTransform().SetLocalScale({3, 3, 3});
    cube->AddComponent<engine::Body>().SetEnabled(false);
  }
  // A ray along y = 1.2 passes over the unit cube and through the grown one.
  const std::optional<engine::RayHit> overKept = physics.RayCast({-2, 1.2f, 0}, {1, 0, 0}, 4.0f);
  EXPECT_FALSE(overKept.has_value()) << "the kept cube is still a unit cube";
  const std::optional<engine::RayHit> intoScaled = physics.RayCast({-2, 1.2f, 0}, {1, 0, 0}, 10.0f);
  ASSERT_TRUE(intoScaled.has_value());
  EXPECT_EQ(intoScaled->collider->Object().Name(), "Scaled");
}

}  // namespace
