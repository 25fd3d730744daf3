// The world's clock (fixed steps over scaled time), debug lines, and colliders set up by scene
// data.
#include "engine/data/SceneLoader.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::PhysicsWorld;
using engine::Vec3;

// Checks how frame time turns into simulation steps, how long debug lines live, and what colliders
// loaded from a scene file look like to the rest of the engine. The clock and scene-data tests
// build their own engines, the first to start each case afresh and the second to pass its own
// settings; the debug line test uses the engine of the fixture. Results are read from outside,
// through a body's speed, world bounds and ray casts.
class PhysicsWorldTest : public PhysicsScene {};

TEST(PhysicsClock, StepsAtAFixedRateOverScaledTime) {
  // A falling body's speed counts the steps taken: g · steps · fixed step.
  struct Case {
    const char* what;
    float timeScale;
    std::vector<float> frames;
    int expectedSteps;
    // Cases that leave this out run at the default step.
    float step = PhysicsWorld::kFixedStep;
  };
  // The default step is 0.02 s. Two frames of 0.015 s make 0.03 s, which is one step with 0.01 s
  // left over; ten frames of 0.02 s at half speed make 0.1 s, which is five.
  const Case cases[] = {
      {"less than a step", 1.0f, {0.015f}, 0},
      {"two frames make a step", 1.0f, {0.015f, 0.015f}, 1},
      {"sixty frames of 1/60 s", 1.0f, std::vector<float>(60, 1.0f / 60.0f), 50},
      {"a long frame is cut", 1.0f, {1.0f}, PhysicsWorld::kMaxStepsPerFrame},
      {"half speed", 0.5f, std::vector<float>(10, PhysicsWorld::kFixedStep), 5},
      {"paused", 0.0f, {1.0f, 1.0f}, 0},
      {"a step set to the frame time: one a frame", 1.0f, std::vector<float>(60, 1.0f / 60.0f), 60, 1.0f / 60.0f},
      {"a long frame with a set step", 1.0f, {1.0f}, PhysicsWorld::kMaxStepsPerFrame, 1.0f / 60.0f},
  };
  engine::RegisterPhysicsTypes();
  for (const Case& c : cases) {
    // A new engine for each case, so neither leftover time nor speed carries over into the next.
    engine::Engine engine;
    engine::SceneObject& cube = engine.CreateObject("Cube");
    cube.AddComponent<engine::BoxCollider>();
    auto& body = cube.AddComponent<engine::Body>();
    engine.System<PhysicsWorld>().SetFixedStep(c.step);
    engine.GetTime().SetScale(c.timeScale);
    for (float frame : c.frames) engine.Frame(frame);
    // Nothing lies below the cube, so gravity alone sets its speed. One step too many or too few
    // would shift it by g · step, far beyond the tolerance.
    EXPECT_NEAR(body.Velocity().y, PhysicsWorld::kGravity.y * c.step * float(c.expectedSteps), 1e-4f) << c.what;
  }
}

// A line of zero seconds is listed until the next frame, which is why both are counted before any
// frame runs.
TEST_F(PhysicsWorldTest, DebugLinesLastTheirScaledSeconds) {
  physics.DrawDebugLine({0, 0, 0}, {0, 1, 0}, engine::Color{1, 0, 0, 1}, 2.0f);
  physics.DrawDebugLine({0, 0, 0}, {1, 0, 0}, engine::Color{}, 0.0f);
  ASSERT_EQ(physics.DebugLines().size(), 2u);
  EXPECT_EQ(physics.DebugLines()[0].color, (engine::Color{1, 0, 0, 1}));

  engine.Frame(0.1f);  // the one-frame line is gone
  ASSERT_EQ(physics.DebugLines().size(), 1u);
  EXPECT_EQ(physics.DebugLines()[0].to, Vec3(0, 1, 0));
  // From here a 0.1 s frame ages the line by 0.05 s. Counting real time instead would end it
  // within the next 30 frames.
  engine.GetTime().SetScale(0.5f);
  for (int i = 0; i < 30; ++i) engine.Frame(0.1f);  // 1.5 s of scaled time in all
  EXPECT_EQ(physics.DebugLines().size(), 1u);
  for (int i = 0; i < 12; ++i) engine.Frame(0.1f);  // 2.1 s
  EXPECT_TRUE(physics.DebugLines().empty());
}

TEST(PhysicsSceneData, FieldsFromTheSceneShapeTheColliders) {
  engine::RegisterPhysicsTypes();
  engine::EngineSettings settings;
  settings.assetsFolder = std::string(ZELVORN_SOURCE_DIR) + "/tests/engine/physics/fixtures";
  settings.schemaFile = std::string(ZELVORN_SOURCE_DIR) + "/assets/schema/scene.schema.json";
  engine::Engine engine(settings);
  // The lookups below dereference what they find without a check, so a failed load has to stop the
  // test here.
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/zone.json"));
  auto& physics = engine.System<PhysicsWorld>();
  // Ten steps give gravity time to act: a holder that was not kinematic would have left its place
  // by the checks below.
  for (int i = 0; i < 10; ++i) engine.Frame(PhysicsWorld::kFixedStep);

  const auto* magnet = engine.Find("/Magnet")->GetComponent<engine::SphereCollider>();
  ASSERT_TRUE(magnet);
  EXPECT_TRUE(magnet->IsTrigger());
  // A radius of 2 around a centre at (0, 1, 0).
  EXPECT_EQ(magnet->Bounds(), (engine::Aabb{{-2, -1, -2}, {2, 3, 2}}));
  EXPECT_TRUE(physics.RayCast({0, 10, 0}, {0, -1, 0}, 20.0f, 1u << 4));
  EXPECT_FALSE(physics.RayCast({0, 10, 0}, {0, -1, 0}, 20.0f, ~(1u << 4)));

  engine::SceneObject& holder = *engine.Find("/Holder");
  EXPECT_EQ(holder.GetTransform().Position(), Vec3(10, 0, 0)) << "kinematic: stays";
  const auto* box = holder.GetComponent<engine::BoxCollider>();
  EXPECT_EQ(box->AttachedBody(), holder.GetComponent<engine::Body>());
  // The box is 2 by 1 by 1 and centred 3 above its holder, so the ray from y 10 meets its top at
  // 3.5, after 6.5.
  EXPECT_EQ(box->Bounds(), (engine::Aabb{{9, 2.5f, -0.5f}, {11, 3.5f, 0.5f}}));
  const auto hit = physics.RayCast({10, 10, 0}, {0, -1, 0}, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, box);
  EXPECT_NEAR(hit->distance, 6.5f, 1e-5f);

  const auto* margins = engine.Find("/Margins")->GetComponent<engine::PolygonCollider2D>();
  EXPECT_EQ(margins->WorldBounds(), (engine::Aabb{{0, 0, 0}, {4, 3, 0}}));
  engine.Quit();
}

}  // namespace
}  // namespace physics_test
