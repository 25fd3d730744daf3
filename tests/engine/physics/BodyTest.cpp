// Bodies: falling, landing, the loss explosion, detaching from a parent, and running the same
// scene twice.
#include <cstring>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::Vec3;

class BodyTest : public PhysicsScene {};

TEST_F(BodyTest, AddingABodyMakesAFixedColliderFall) {
  engine::SceneObject& floor = Cube("Floor", {0, 0, 0});
  floor.GetComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
  engine::SceneObject& cube = Cube("Cube", {0, 5, 0});
  Steps(20);
  EXPECT_EQ(cube.GetTransform().Position(), Vec3(0, 5, 0));

  cube.AddComponent<engine::Body>();
  Steps(150);  // 3 s: fallen, landed and settled on the floor
  EXPECT_NEAR(cube.GetTransform().Position().y, 1.0f, 0.02f);
  EXPECT_EQ(floor.GetTransform().Position(), Vec3(0, 0, 0));
}

// A body enters the simulation at the next step: what happens to it before then (a move by code,
// a push, its removal, a ray) must still count.
TEST_F(BodyTest, ABodyBeforeItsFirstStepCanBeMovedPushedRemovedAndHit) {
  engine::SceneObject& moved = Cube("Moved", {0, 5, 0});
  moved.AddComponent<engine::Body>().SetUseGravity(false);
  moved.GetTransform().SetPosition({4, 5, 0});
  engine::SceneObject& pushed = Cube("Pushed", {-4, 5, 0});
  auto& push = pushed.AddComponent<engine::Body>();
  push.SetUseGravity(false);
  push.AddExplosionForce(1000.0f, {-5, 5, 0}, 5.0f);
  engine::SceneObject& removed = Cube("Removed", {0, 0, 0});
  removed.AddComponent<engine::Body>();
  const auto hit = physics.RayCast({4, 10, 0}, {0, -1, 0}, 20.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->Object().Name(), "Moved");
  engine.RemoveNow(removed);
  Steps(1);
  EXPECT_EQ(moved.GetTransform().Position(), Vec3(4, 5, 0));
  EXPECT_GT(push.Velocity().x, 0.0f);
  EXPECT_GT(pushed.GetTransform().Position().x, -4.0f);
}

TEST_F(BodyTest, KinematicBodyStaysWhereCodePutsIt) {
  engine::SceneObject& cube = Cube("Cube", {0, 5, 0});
  cube.AddComponent<engine::Body>().SetIsKinematic(true);
  Steps(10);
  EXPECT_EQ(cube.GetTransform().Position(), Vec3(0, 5, 0));
  cube.GetTransform().SetPosition({3, 2, 1});
  Steps(10);
  EXPECT_EQ(cube.GetTransform().Position(), Vec3(3, 2, 1));
  EXPECT_EQ(cube.GetComponent<engine::Body>()->Velocity(), Vec3(0.0f));
}

// Steps skip the simulation while no dynamic body is in the world: leaving, turning kinematic and
// turning back must keep that count right, or a falling body would freeze in mid-air.
TEST_F(BodyTest, BodiesKeepFallingWhileOthersLeaveOrTurnKinematic) {
  engine::SceneObject& leaving = Cube("Leaving", {0, 5, 0});
  leaving.AddComponent<engine::Body>();
  engine::SceneObject& falling = Cube("Falling", {3, 5, 0});
  falling.AddComponent<engine::Body>();
  engine::SceneObject& switching = Cube("Switching", {6, 5, 0});
  auto& switched = switching.AddComponent<engine::Body>();
  Steps(1);
  engine.RemoveNow(leaving);
  switched.SetIsKinematic(true);
  const float held = switching.GetTransform().Position().y;
  Steps(25);  // half a second: a fall of about 1.2
  EXPECT_LT(falling.GetTransform().Position().y, 4.0f);
  EXPECT_EQ(switching.GetTransform().Position().y, held);

  engine.RemoveNow(falling);
  switched.SetIsKinematic(false);
  Steps(25);
  EXPECT_LT(switching.GetTransform().Position().y, held - 1.0f);
}

TEST_F(BodyTest, ExplosionPushesNearerBodiesHarderAndMissesThoseBeyondItsRadius) {
  // As at a loss: the cubes are fixed children of the spawner until each gets a body, is pushed
  // away from (0, 0, -1) and leaves its parent.
  constexpr float kForce = 500.0f, kRadius = 10.0f;
  const Vec3 centre(0, 0, -1);
  struct Case {
    const char* name;
    Vec3 position;
    float mass;
    float expectedSpeed;  // force · (1 − d / r) · fixed step / mass
  };
  const Case cases[] = {
      {"Near", {3, 0, -1}, 1.0f, kForce * 0.7f * engine::PhysicsWorld::kFixedStep},
      {"Middle", {-6, 0, -1}, 1.0f, kForce * 0.4f * engine::PhysicsWorld::kFixedStep},
      {"Heavy", {0, 6, -1}, 2.0f, kForce * 0.4f * engine::PhysicsWorld::kFixedStep / 2.0f},
      {"Far", {0, 0, 8}, 1.0f, kForce * 0.1f * engine::PhysicsWorld::kFixedStep},
      {"Outside", {0, 0, -12}, 1.0f, 0.0f},
  };
  engine::SceneObject& spawner = engine.CreateObject("Spawner");
  for (const Case& c : cases) Cube(c.name, c.position).GetTransform().SetParent(&spawner.GetTransform());
  Steps(1);

  std::vector<Vec3> pushed;
  for (const Case& c : cases) {
    engine::SceneObject& cube = *spawner.FindChild(c.name);
    auto& body = cube.AddComponent<engine::Body>();
    body.SetMass(c.mass);
    body.AddExplosionForce(kForce, centre, kRadius);
    cube.GetTransform().SetParent(nullptr);
    pushed.push_back(body.Velocity());
    EXPECT_NEAR(glm::length(pushed.back()), c.expectedSpeed, 1e-4f) << c.name;
    if (c.expectedSpeed > 0) {
      EXPECT_NEAR(glm::length(glm::normalize(pushed.back()) - glm::normalize(c.position - centre)), 0.0f, 1e-5f)
          << c.name;
    }
  }
  EXPECT_EQ(pushed.back(), Vec3(0.0f));

  Steps(25);  // half a second of flight
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Vec3 velocity = engine.Find(std::string("/") + cases[i].name)->GetComponent<engine::Body>()->Velocity();
    EXPECT_LT(velocity.y, pushed[i].y - 4.0f) << cases[i].name << " falls";
    EXPECT_NEAR(velocity.x, pushed[i].x, 1e-5f) << cases[i].name;
    EXPECT_NEAR(velocity.z, pushed[i].z, 1e-5f) << cases[i].name;
  }
}

TEST_F(BodyTest, DetachedObjectKeepsItsPlaceAndSpeed) {
  engine::SceneObject& parent = engine.CreateObject("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  engine::SceneObject& child = engine.CreateObject("Child", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({1, 0, 0});
  child.AddComponent<engine::BoxCollider>();
  auto& body = child.AddComponent<engine::Body>();
  body.SetUseGravity(false);
  body.AddExplosionForce(100.0f, {12, 0, -1}, 5.0f);
  const Vec3 speed = body.Velocity();
  ASSERT_GT(glm::length(speed), 0.0f);

  child.GetTransform().SetParent(nullptr);
  EXPECT_NEAR(glm::length(child.GetTransform().Position() - Vec3(12, 0, 0)), 0.0f, 1e-5f);
  Steps(1);
  EXPECT_NEAR(glm::length(body.Velocity() - speed), 0.0f, 1e-5f);
  EXPECT_NEAR(
      glm::length(child.GetTransform().Position() - (Vec3(12, 0, 0) + speed * engine::PhysicsWorld::kFixedStep)), 0.0f,
      1e-5f);
}

// A pile of cubes dropped onto a floor and blown apart; the poses of every cube after two
// seconds, as raw floats.
std::vector<float> RunPile() {
  engine::RegisterPhysicsTypes();
  engine::Engine engine;
  auto& floor = engine.CreateObject("Floor").AddComponent<engine::BoxCollider>();
  floor.SetSize({20, 1, 20});
  std::vector<engine::Body*> bodies;
  for (int i = 0; i < 12; ++i) {
    engine::SceneObject& cube = engine.CreateObject("Cube " + std::to_string(i));
    cube.GetTransform().SetPositionAndRotation({0.3f * float(i % 3), 1.0f + 1.1f * float(i), 0.2f * float(i % 2)},
                                               engine::RotationFromEulerDegrees({0, 7.0f * float(i), 0}));
    cube.AddComponent<engine::BoxCollider>();
    bodies.push_back(&cube.AddComponent<engine::Body>());
  }
  for (int frame = 0; frame < 120; ++frame) {
    if (frame == 60)
      for (engine::Body* body : bodies) body->AddExplosionForce(800.0f, {0, 0, -1}, 15.0f);
    engine.Frame(1.0f / 60.0f);
  }
  std::vector<float> poses;
  for (engine::Body* body : bodies) {
    const engine::Transform& transform = body->GetTransform();
    const Vec3 position = transform.Position();
    const engine::Quat rotation = transform.Rotation();
    poses.insert(poses.end(), {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z});
  }
  engine.Quit();
  return poses;
}

TEST(BodyDebris, DebrisPassesThroughDebrisButNotThroughOtherBodies) {
  // Two cubes made half inside each other: bodies push apart, two pieces of debris fall alike.
  // Each case builds its own engine, so this test stays out of the fixture, which holds one.
  struct Case {
    const char* what;
    bool firstCollides;
    bool secondCollides;
    bool pushedApart;
  };
  const Case cases[] = {
      {"two bodies", true, true, true},
      {"a body and debris", true, false, true},
      {"two pieces of debris", false, false, false},
  };
  for (const Case& c : cases) {
    engine::Engine scene;
    engine::SceneObject& first = scene.CreateObject("First");
    engine::SceneObject& second = scene.CreateObject("Second");
    second.GetTransform().SetPosition({0.5f, 0, 0});
    for (engine::SceneObject* cube : {&first, &second}) cube->AddComponent<engine::BoxCollider>();
    // Marked once in the world, as a loss does: pairs that already exist must drop their contacts.
    first.AddComponent<engine::Body>().collidesWithBodies = c.firstCollides;
    second.AddComponent<engine::Body>().collidesWithBodies = c.secondCollides;
    for (int i = 0; i < 10; ++i) scene.Frame(engine::PhysicsWorld::kFixedStep);
    const float gap = second.GetTransform().Position().x - first.GetTransform().Position().x;
    if (c.pushedApart)
      EXPECT_GT(gap, 0.6f) << c.what;
    else
      EXPECT_FLOAT_EQ(gap, 0.5f) << c.what;
  }
}

// Debris that nothing solid is near flies outside Bullet's world; it must land on whatever it
// would have hit in there.
TEST_F(BodyTest, DebrisStillLandsOnWhatItWouldHit) {
  struct Case {
    const char* floor;
    bool kinematic;
  };
  const Case cases[] = {{"Fixed floor", false}, {"Kinematic floor", true}};
  for (const Case& c : cases) {
    engine::SceneObject& floor = Cube(c.floor, {0, -1, 0});
    if (c.kinematic) floor.AddComponent<engine::Body>().SetIsKinematic(true);
    engine::SceneObject& piece = Cube(std::string("Piece on ") + c.floor, {0, 3, 0});
    piece.AddComponent<engine::Body>(/*collidesWithBodies=*/false);
    Steps(60);
    EXPECT_GT(piece.GetTransform().Position().y, floor.GetTransform().Position().y + 0.9f) << c.floor;
    engine.RemoveNow(floor);
    engine.RemoveNow(piece);
  }
}

// As at a loss, a stack of fixed cubes all turn into debris at once and leave the fixed tree
// together, which is then built anew from the floor alone: the pieces must fall through where the
// others stood and land on the floor.
TEST_F(BodyTest, DebrisMadeTogetherFallsOntoWhatStaysFixed) {
  engine::SceneObject& floor = Cube("Floor", {0, 0, 0});
  floor.GetComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
  std::vector<engine::SceneObject*> stack;
  for (int i = 0; i < 12; ++i) stack.push_back(&Cube("Stacked " + std::to_string(i), {0, 1.0f + float(i), 0}));
  Steps(1);
  for (engine::SceneObject* cube : stack) cube->AddComponent<engine::Body>(/*collidesWithBodies=*/false);
  Steps(100);
  for (engine::SceneObject* cube : stack) {
    EXPECT_NEAR(cube->GetTransform().Position().y, 1.0f, 0.05f) << cube->Name() << " rests on the floor";
    EXPECT_LT(std::abs(cube->GetTransform().Position().x), 0.01f) << cube->Name() << " met nothing on its way";
  }
  EXPECT_EQ(physics.RayCast({0, 5, 0}, {0, -1, 0}, 10.0f)->collider->Object().Name().substr(0, 7), "Stacked");
}

// A pushed cube alone in a world, as a body or as debris: position, rotation and velocity after
// a second and a half, as raw floats. `rebuiltAt` > 0: its body is rebuilt (same mass) before
// that step, which turns debris flying bare into a rigid body.
std::vector<float> FlyAlone(bool collidesWithBodies, bool useGravity, int rebuiltAt = 0) {
  engine::RegisterPhysicsTypes();
  engine::Engine engine;
  engine::SceneObject& cube = engine.CreateObject("Cube");
  cube.GetTransform().SetPositionAndRotation({1.5f, 2.0f, -0.25f}, engine::RotationFromEulerDegrees({10, 20, 30}));
  cube.AddComponent<engine::BoxCollider>().SetSize({0.5f, 1.0f, 2.0f});
  auto& body = cube.AddComponent<engine::Body>(collidesWithBodies);
  body.SetMass(2.5f);
  body.SetUseGravity(useGravity);
  body.AddExplosionForce(900.0f, {0, 0, -1}, 12.0f);
  for (int i = 0; i < 75; ++i) {
    if (i == rebuiltAt && i > 0) body.SetMass(2.5f);
    engine.Frame(engine::PhysicsWorld::kFixedStep);
  }
  const engine::Transform& transform = cube.GetTransform();
  const Vec3 position = transform.Position(), velocity = body.Velocity();
  const engine::Quat rotation = transform.Rotation();
  std::vector<float> state{position.x, position.y, position.z, rotation.w, rotation.x,
                           rotation.y, rotation.z, velocity.x, velocity.y, velocity.z};
  engine.Quit();
  return state;
}

TEST(BodyDebris, DebrisFliesExactlyAsABodyWouldAlone) {
  for (const bool useGravity : {true, false})
    for (const int rebuiltAt : {0, 30}) {
      const std::vector<float> body = FlyAlone(true, useGravity, rebuiltAt);
      const std::vector<float> debris = FlyAlone(false, useGravity, rebuiltAt);
      EXPECT_EQ(std::memcmp(body.data(), debris.data(), body.size() * sizeof(float)), 0)
          << "gravity " << useGravity << ", rebuilt at " << rebuiltAt;
      EXPECT_NE(body[0], 1.5f) << "it moved";
    }
}

TEST(BodyDeterminism, SameSceneTwiceGivesTheSameBytes) {
  const std::vector<float> first = RunPile();
  const std::vector<float> second = RunPile();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_GT(first[1], 0.0f) << "the cubes rest on the floor, not below it";
}

}  // namespace
}  // namespace physics_test
