// Ray casts: the neighbour probe of the main cube, layer masks, origins inside colliders, and
// colliders that move, leave or belong to bodies.
#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::Vec3;

// Exercises PhysicsWorld::RayCast in small scenes built with the fixture's helpers, where the
// expected object and distance follow from the placement. Most tests cast right after placing,
// moving or removing objects, without running a frame, so they also require the ray's view of the
// world to be current at the call. HitName reduces a cast to a name for the simple checks, while
// tests that need the distance or the exact collider call RayCast directly. The last test compares
// thousands of random rays with a plain loop over all shapes.
constexpr int kPlacedCubes = 8;
// Masks hold one bit per layer, so layer 8 is the value 256.
constexpr uint32_t kPlacedMask = 1u << kPlacedCubes;

class RayCastTest : public PhysicsScene {
 protected:
  // The name of the object hit, or "" for a miss.
  std::string HitName(Vec3 origin, Vec3 direction, float length, uint32_t mask = engine::kAllLayers) {
    // A miss and an object without a name would look the same here, so objects in these tests need
    // a name.
    const std::optional<engine::RayHit> hit = physics.RayCast(origin, direction, length, mask);
    return hit ? hit->collider->Object().Name() : "";
  }
};

TEST_F(RayCastTest, NeighbourProbeHitsTheTakenCellsOnly) {
  // The newest cube, taken cells on three sides, and the main cube (a trigger on its own layer)
  // sharing the newest cell, as right after a paste.
  Cube("Newest", {0, 0, 0}, kPlacedCubes);
  Cube("Right", {1, 0, 0}, kPlacedCubes);
  Cube("Up", {0, 1, 0}, kPlacedCubes);
  Cube("Left", {-1, 0, 0}, kPlacedCubes);
  Cube("Main", {0, 0, 0}, /*layer=*/3, /*trigger=*/true);
  Cube("Far right", {3, 0, 0}, kPlacedCubes);

  struct Probe {
    Vec3 direction;
    const char* expected;
  };
  // A probe of length 1 from the centre of a cell meets a neighbour's near face at 0.5 and stops
  // well short of "Far right", whose face is at 2.5. "Newest" is in the mask too, but the ray
  // starts inside it, so the free side below gives a miss.
  const Probe probes[] = {{{0, 1, 0}, "Up"}, {{0, -1, 0}, ""}, {{1, 0, 0}, "Right"}, {{-1, 0, 0}, "Left"}};
  int hits = 0;
  for (const Probe& probe : probes) {
    const std::optional<engine::RayHit> hit = physics.RayCast({0, 0, 0}, probe.direction, 1.0f, kPlacedMask);
    EXPECT_EQ(hit ? hit->collider->Object().Name() : "", probe.expected)
        << "along " << probe.direction.x << "," << probe.direction.y;
    if (!hit) continue;
    ++hits;
    EXPECT_NEAR(hit->distance, 0.5f, 1e-5f);
    EXPECT_NEAR(glm::length(hit->point - probe.direction * 0.5f), 0.0f, 1e-5f);
  }
  EXPECT_EQ(hits, 3);

  // With the cube layer masked out "Main" is the one collider left, and the origin is inside it,
  // so even a trigger around the origin must stay silent.
  int hitsWithoutCubeLayer = 0;
  for (const Probe& probe : probes)
    if (physics.RayCast({0, 0, 0}, probe.direction, 1.0f, engine::kAllLayers & ~kPlacedMask)) ++hitsWithoutCubeLayer;
  EXPECT_EQ(hitsWithoutCubeLayer, 0);
}

// A collider counts only when the ray starts strictly outside it; its faces belong to the inside.
// The neighbour probe depends on this, as it starts at the centre of a cube on the very layer it
// looks for.
TEST_F(RayCastTest, ColliderAroundOrOnTheOriginIsNotHit) {
  Cube("Lone", {0, 0, 0});
  struct Case {
    Vec3 origin;
    const char* expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, ""},         // at the centre
      {{0.3f, 0, 0}, ""},      // inside, off centre
      {{0.5f, 0, 0}, ""},      // on the face the ray leaves through
      {{-0.5f, 0, 0}, ""},     // on the face the ray would enter through
      {{-2.0f, 0, 0}, "Lone"}  // outside
  };
  for (const Case& c : cases) EXPECT_EQ(HitName(c.origin, {1, 0, 0}, 10.0f), c.expected) << "from x " << c.origin.x;
}

TEST_F(RayCastTest, NearestColliderWinsAndTriggersCount) {
  Cube("Far", {6, 0, 0});
  Cube("Zone", {3, 0, 0}, 0, /*trigger=*/true);
  engine::SceneObject& ball = engine.CreateObject("Ball");
  ball.GetTransform().SetPosition({0, 0, 4});
  ball.AddComponent<engine::SphereCollider>().SetRadius(1.0f);

  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 10.0f), "Zone");
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 2.4f), "");  // the zone's face is at 2.5
  // The direction has length 2 on purpose. The ball's surface is 4 − 1 = 3 away in world units; a
  // distance counted in multiples of the direction would come out as 1.5.
  const std::optional<engine::RayHit> hit = physics.RayCast({0, 0, 0}, {0, 0, 2}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().Name(), "Ball");
  EXPECT_NEAR(hit->distance, 3.0f, 1e-5f);
}

// A collider over more cells than any grid could hold, or placed past the int range, is kept
// aside, and the ray walk neither hangs nor grows.
TEST_F(RayCastTest, HugeAndFarCollidersAreFoundWithoutAGridOfTheirSize) {
  Cube("Near", {3, 0, 0});
  engine::SceneObject& reach = engine.CreateObject("Reach");
  reach.GetTransform().SetPosition({0, 0, 5});
  // This sphere contains the origins of both rays below, so it must not hide what lies inside it.
  reach.AddComponent<engine::SphereCollider>().SetRadius(1e9f);
  engine::SceneObject& far = engine.CreateObject("Far");
  // Beyond 2^31, about 2.15e9, so a cell index computed from this position would not fit a 32-bit
  // int.
  far.GetTransform().SetPosition({3e9f, 0, 0});
  far.AddComponent<engine::BoxCollider>();

  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 10.0f), "Near") << "a ray that starts inside the reach does not see it";
  engine::SceneObject& wide = engine.CreateObject("Wide");
  wide.GetTransform().SetPosition({0, 0, -5e3f});
  wide.AddComponent<engine::SphereCollider>().SetRadius(1e3f);
  // The sphere spans z from -6000 to -4000, so the ray enters it after 2000 of its 3000 units.
  EXPECT_EQ(HitName({0, 0, -8e3f}, {0, 0, 1}, 3e3f), "Wide") << "one kept aside is still found";
}

TEST_F(RayCastTest, LayerMaskSelectsTheObjectsGroup) {
  // The lowest and highest bits of the mask and one between. The unsigned 1u keeps the shift into
  // bit 31 well defined.
  for (int layer : {0, 5, 31}) {
    engine::SceneObject& cube = Cube("Cube", {2, 0, 0}, layer);
    EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 5.0f, 1u << layer), "Cube") << "layer " << layer;
    EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 5.0f, ~(1u << layer)), "") << "layer " << layer;
    // Without this the next round's inverted mask would still select the previous cube, which
    // stands in the same place.
    engine.RemoveNow(cube);
  }
}

TEST_F(RayCastTest, SeesMovesByCodeAtOnce) {
  engine::SceneObject& parent = engine.CreateObject("Spawner");
  engine::SceneObject& child = Cube("Child", {0, 0, 0});
  child.GetTransform().SetParent(&parent.GetTransform());
  engine::SceneObject& loose = Cube("Loose", {0, 5, 0});

  // No frame runs in this test: a cast must see the new position straight after the call that sets
  // it.
  loose.GetTransform().SetPosition({3, 0, 0});
  EXPECT_EQ(HitName({0, -5, 0}, {0, 1, 0}, 10.0f), "Child");
  parent.GetTransform().SetPosition({0, 0, 10});  // carries the child along
  // This miss checks two moves at once. The ray reaches y 5, so it would also hit "Loose" at 4.5
  // if that were still found at its old place.
  EXPECT_EQ(HitName({0, -5, 0}, {0, 1, 0}, 10.0f), "");
  EXPECT_EQ(HitName({0, -5, 10}, {0, 1, 0}, 10.0f), "Child");
  EXPECT_EQ(HitName({3, -5, 0}, {0, 1, 0}, 10.0f), "Loose");
}

TEST_F(RayCastTest, InactiveObjectsLeaveTheWorldAndComeBack) {
  engine::SceneObject& cube = Cube("Cube", {2, 0, 0});
  cube.SetActive(false);
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 5.0f), "");
  cube.SetActive(true);
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 5.0f), "Cube");
  // The object stays active here, so the collider's own switch must be enough to take it out.
  cube.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(HitName({0, 0, 0}, {1, 0, 0}, 5.0f), "");
}

TEST_F(RayCastTest, HitsEachColliderOfABody) {
  engine::SceneObject& object = engine.CreateObject("Pair");
  auto& left = object.AddComponent<engine::BoxCollider>();
  left.SetCenter({-2, 0, 0});
  auto& right = object.AddComponent<engine::BoxCollider>();
  right.SetCenter({2, 0, 0});
  // Added after the colliders, so both must move over from standing alone to being parts of one
  // body, and a hit must still name the part and not just the body.
  object.AddComponent<engine::Body>().SetUseGravity(false);

  const std::optional<engine::RayHit> fromBelowRight = physics.RayCast({2, -5, 0}, {0, 1, 0}, 10.0f);
  ASSERT_TRUE(fromBelowRight);
  EXPECT_EQ(fromBelowRight->collider, &right);
  EXPECT_NEAR(fromBelowRight->distance, 4.5f, 1e-5f);
  const std::optional<engine::RayHit> fromBelowLeft = physics.RayCast({-2, -5, 0}, {0, 1, 0}, 10.0f);
  ASSERT_TRUE(fromBelowLeft);
  EXPECT_EQ(fromBelowLeft->collider, &left);
  // The boxes cover x from -2.5 to -1.5 and from 1.5 to 2.5; bounds around the whole body would
  // wrongly be hit at 0.
  EXPECT_EQ(HitName({0, -5, 0}, {0, 1, 0}, 10.0f), "");  // between the two
}

TEST_F(RayCastTest, FindsBodiesWhereTheSimulationMovedThem) {
  // Debris flies outside Bullet's world, and must be found all the same.
  for (const bool debris : {false, true}) {
    engine::SceneObject& cube = Cube(debris ? "Debris" : "Falling", {0, 0, 0});
    cube.AddComponent<engine::Body>(/*collidesWithBodies=*/!debris);
    Steps(50);  // about 5 units down
    const float y = cube.GetTransform().Position().y;
    ASSERT_LT(y, -4.0f);
    // With its centre below -4 the cube's top is under -3.5, so a hit at height 0 could come only
    // from a stale position.
    EXPECT_EQ(HitName({-5, 0, 0}, {1, 0, 0}, 10.0f), "");
    const std::optional<engine::RayHit> hit = physics.RayCast({-5, y, 0}, {1, 0, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), cube.Name());
    engine.RemoveNow(cube);
  }
}

// Random scenes of unturned boxes and spheres, small to huge, against a brute-force test of
// every collider's world bounds (which are the exact shapes here).
TEST_F(RayCastTest, AgreesWithBruteForceOverRandomScenes) {
  std::mt19937 random(20240611);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  std::vector<engine::Collider*> colliders;
  for (int i = 0; i < 300; ++i) {
    engine::SceneObject& object = engine.CreateObject("Collider " + std::to_string(i));
    object.GetTransform().SetPosition({uniform(-20, 20), uniform(-20, 20), uniform(-3, 3)});
    if (i % 3 == 0) {
      auto& sphere = object.AddComponent<engine::SphereCollider>();
      // Every tenth sphere may reach a radius of 8, so that some colliders span many cells and
      // others fit in one.
      sphere.SetRadius(uniform(0.1f, i % 30 == 0 ? 8.0f : 1.0f));
      colliders.push_back(&sphere);
    } else {
      auto& box = object.AddComponent<engine::BoxCollider>();
      // Multiples of 20 that are not also multiples of 3 get here, which makes ten boxes of up to
      // 15 across.
      const float reach = i % 20 == 0 ? 15.0f : 2.0f;
      box.SetSize({uniform(0.1f, reach), uniform(0.1f, reach), uniform(0.1f, 2.0f)});
      colliders.push_back(&box);
    }
  }
  // Taken once, since nothing moves after this point.
  std::vector<std::pair<engine::Aabb, bool>> shapes;  // world bounds, and whether a sphere
  for (const engine::Collider* collider : colliders)
    shapes.emplace_back(collider->Bounds(), dynamic_cast<const engine::SphereCollider*>(collider) != nullptr);
  // Returns the distance to the nearest entry point, or nothing for a miss. The direction must
  // have unit length, because the sphere formula relies on it.
  auto bruteForce = [&](Vec3 origin, Vec3 direction, float length) -> std::optional<float> {
    std::optional<float> nearest;
    for (const auto& [box, sphere] : shapes) {
      const Vec3 centre = (box.min + box.max) * 0.5f;
      float entry = 0.0f;
      if (sphere) {
        const float radius = (box.max.x - box.min.x) * 0.5f;
        const Vec3 offset = origin - centre;
        const float b = glm::dot(offset, direction), c = glm::dot(offset, offset) - radius * radius;
        // The entry is the smaller root of t² + 2bt + c = 0. The ray is skipped when it starts in
        // or on the sphere, points away from it, or passes by. For a centre 4 ahead and radius 1,
        // b is -4 and c is 15, so the entry is 4 − 1 = 3.
        if (c <= 0.0f || b >= 0.0f || b * b - c < 0.0f) continue;
        entry = -b - std::sqrt(b * b - c);
      } else {
        if (glm::all(glm::lessThanEqual(box.min, origin)) && glm::all(glm::lessThanEqual(origin, box.max))) continue;
        // The ray is inside the box where its spans between all three pairs of faces overlap.
        // Starting at the ray's length drops boxes it does not reach: a face at 2.5 with length
        // 2.4 gives an entry later than the leave.
        float leave = length;
        bool missed = false;
        for (int axis = 0; axis < 3 && !missed; ++axis) {
          // A ray parallel to these faces either lies between them all along or misses. Dividing
          // would give 0/0, which is not a number, when the origin is level with a face.
          if (direction[axis] == 0.0f) {
            missed = origin[axis] < box.min[axis] || origin[axis] > box.max[axis];
            continue;
          }
          float near = (box.min[axis] - origin[axis]) / direction[axis],
                far = (box.max[axis] - origin[axis]) / direction[axis];
          // A negative direction meets the max face first.
          if (near > far) std::swap(near, far);
          entry = std::max(entry, near);
          leave = std::min(leave, far);
        }
        if (missed || entry > leave) continue;
      }
      // Boxes are already cut to the length above; spheres are checked against it here.
      if (entry <= length && (!nearest || entry < *nearest)) nearest = entry;
    }
    return nearest;
  };

  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 origin(uniform(-30, 30), uniform(-30, 30), uniform(-5, 5));
    Vec3 direction(uniform(-1, 1), uniform(-1, 1), uniform(-0.3f, 0.3f));
    if (i % 4 == 0) direction = Vec3(i % 8 == 0 ? 1.0f : -1.0f, 0, 0);  // along the grid's lines
    // Very short vectors are skipped, as normalizing one near zero has no reliable direction.
    if (glm::length(direction) < 0.1f) continue;
    direction = glm::normalize(direction);
    const float length = i % 10 == 0 ? 1000.0f : uniform(0.5f, 40.0f);
    const std::optional<float> expected = bruteForce(origin, direction, length);
    const std::optional<engine::RayHit> hit = physics.RayCast(origin, direction, length);
    // Hit or miss must agree first, since the expected distance is dereferenced below.
    ASSERT_EQ(hit.has_value(), expected.has_value()) << "ray " << i;
    if (!hit) continue;
    ++hits;
    // Distances are compared rather than colliders, because shapes overlap here and two may be
    // entered at almost the same point.
    ASSERT_NEAR(hit->distance, *expected, 1e-3f) << "ray " << i;
  }
  EXPECT_GT(hits, 500) << "the scene should be dense enough to mean something";
}

}  // namespace
}  // namespace physics_test
