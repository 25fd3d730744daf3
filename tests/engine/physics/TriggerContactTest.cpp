// Trigger contacts: new overlaps reported once to both sides after a step, lasting overlaps not
// again, touching faces not at all, and the ways a collider can come into a trigger.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <tuple>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::Vec3;
using Names = std::vector<std::string>;

class TriggerContactTest : public PhysicsScene {
 protected:
  ContactLog& Listen(engine::SceneObject& object) { return object.AddComponent<ContactLog>(); }
};

// The main cube teleports onto cells: a trigger, with a kinematic body, a dynamic body without
// gravity, or no body at all.
enum class Mover { Kinematic, Floating, Fixed };

class MovedIntoTrigger : public TriggerContactTest, public ::testing::WithParamInterface<Mover> {};

TEST_P(MovedIntoTrigger, ReportsOnceToEachSideUntilItLeaves) {
  engine::SceneObject& zone = engine.CreateObject("Zone");
  zone.GetTransform().SetPosition({5, 0, 0});
  zone.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  ContactLog& zoneLog = Listen(zone);
  ContactLog& zoneMuted = Listen(zone);
  zoneMuted.SetEnabled(false);
  engine::SceneObject& main = Cube("Main", {0, 0, 0}, 0, /*trigger=*/true);
  if (GetParam() != Mover::Fixed) {
    auto& body = main.AddComponent<engine::Body>();
    body.SetIsKinematic(GetParam() == Mover::Kinematic);
    body.SetUseGravity(false);
  }
  ContactLog& mainLog = Listen(main);
  std::vector<nlohmann::json> contacts;
  engine.GetTrace().SetSink([&](const std::string& line) {
    if (auto event = nlohmann::json::parse(line); event["event"] == "contact") contacts.push_back(event);
  });

  Steps(3);
  EXPECT_TRUE(zoneLog.others.empty());

  main.GetTransform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(zoneLog.Names(), Names{"Main"});
  EXPECT_EQ(mainLog.Names(), Names{"Zone"});
  EXPECT_EQ(zoneLog.others[0], main.GetComponent<engine::BoxCollider>());
  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_EQ(contacts[0]["a"], "/Zone");
  EXPECT_EQ(contacts[0]["b"], "/Main");

  Steps(10);  // staying inside is not news
  EXPECT_EQ(zoneLog.others.size(), 1u);
  EXPECT_EQ(mainLog.others.size(), 1u);
  EXPECT_TRUE(zoneMuted.others.empty());

  main.GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  main.GetTransform().SetPosition({5, 0.5f, 0});
  Steps(1);
  EXPECT_EQ(zoneLog.Names(), (Names{"Main", "Main"}));
  EXPECT_EQ(mainLog.Names(), (Names{"Zone", "Zone"}));
}

INSTANTIATE_TEST_SUITE_P(Movers, MovedIntoTrigger, ::testing::Values(Mover::Kinematic, Mover::Floating, Mover::Fixed));

// Random unit cubes on a quarter grid, a third of them triggers, a few teleported in every step:
// each trigger must hear of exactly the cubes that came into it, against a brute-force test of
// every pair (unturned unit cubes interpenetrate when they are closer than 1 on every axis). Most
// pairs keep their place from step to step, so remembered answers are checked along the way.
TEST_F(TriggerContactTest, NewOverlapsAgreeWithBruteForceWhileCubesJumpAround) {
  std::mt19937 random(20261225);
  auto cell = [&] { return static_cast<float>(std::uniform_int_distribution<int>(0, 20)(random)) * 0.25f; };
  std::vector<engine::SceneObject*> cubes;
  std::vector<ContactLog*> logs;  // nullptr for the cubes that are not triggers
  for (int i = 0; i < 36; ++i) {
    const bool trigger = i % 3 == 0;
    cubes.push_back(&Cube("Cube " + std::to_string(i), {cell(), cell(), cell() * 0.2f}, 0, trigger));
    logs.push_back(trigger ? &Listen(*cubes.back()) : nullptr);
  }
  auto inside = [&](size_t a, size_t b) {
    const Vec3 gap = glm::abs(cubes[a]->GetTransform().Position() - cubes[b]->GetTransform().Position());
    return gap.x < 1.0f && gap.y < 1.0f && gap.z < 1.0f;
  };
  std::set<std::pair<size_t, size_t>> before;
  int news = 0;
  for (int step = 0; step < 120; ++step) {
    for (int move = 0; move < 3; ++move) {
      const size_t which = std::uniform_int_distribution<size_t>(0, cubes.size() - 1)(random);
      cubes[which]->GetTransform().SetPosition({cell(), cell(), cell() * 0.2f});
    }
    for (ContactLog* log : logs)
      if (log) log->others.clear();
    Steps(1);
    std::set<std::pair<size_t, size_t>> now;
    for (size_t a = 0; a < cubes.size(); ++a)
      for (size_t b = 0; b < cubes.size(); ++b)
        if (a != b && logs[a] && inside(a, b)) now.emplace(a, b);
    for (size_t a = 0; a < cubes.size(); ++a) {
      if (!logs[a]) continue;
      Names expected;
      for (const auto& [trigger, other] : now)
        if (trigger == a && !before.contains({a, other})) expected.push_back(cubes[other]->Name());
      Names heard = logs[a]->Names();
      std::sort(expected.begin(), expected.end());
      std::sort(heard.begin(), heard.end());
      ASSERT_EQ(heard, expected) << "trigger " << cubes[a]->Name() << " in step " << step;
      news += static_cast<int>(expected.size());
    }
    before = std::move(now);
  }
  EXPECT_GT(news, 40) << "the cubes should meet often enough to mean something";
}

TEST_F(TriggerContactTest, FaceTouchingNeighboursDoNotCount) {
  Cube("Newest", {0, 0, 0});
  Cube("Right", {1, 0, 0});
  Cube("Up", {0, 1, 0});
  Cube("Diagonal", {1, 1, 0});
  engine::SceneObject& main = Cube("Main", {0, 0, 0}, 0, /*trigger=*/true);
  ContactLog& log = Listen(main);
  Steps(3);
  EXPECT_EQ(log.Names(), Names{"Newest"});
}

TEST_F(TriggerContactTest, GrowingSphereReportsWhatIsNowInside) {
  engine::SceneObject& magnet = engine.CreateObject("Magnet");
  auto& sphere = magnet.AddComponent<engine::SphereCollider>();
  sphere.SetIsTrigger(true);
  ContactLog& log = Listen(magnet);
  engine::SceneObject& near = Cube("Near", {1.5f, 0, 0}, 0, /*trigger=*/true);
  near.GetTransform().SetLocalScale(Vec3(0.2f));
  engine::SceneObject& far = Cube("Far", {0, 3, 0}, 0, /*trigger=*/true);
  far.GetTransform().SetLocalScale(Vec3(0.2f));

  Steps(2);
  EXPECT_TRUE(log.others.empty());
  sphere.SetRadius(2.0f);
  Steps(1);
  EXPECT_EQ(log.Names(), Names{"Near"});
  sphere.SetRadius(4.0f);
  Steps(2);
  EXPECT_EQ(log.Names(), (Names{"Near", "Far"}));
  sphere.SetRadius(0.5f);
  Steps(1);
  sphere.SetRadius(4.0f);
  Steps(1);
  EXPECT_EQ(log.Names(), (Names{"Near", "Far", "Near", "Far"}));
}

// A sphere's new radius comes as a new shape, which the allocator tends to place where the old
// one was. A cube in the corner of the sphere's bounds is a broadphase pair the whole time, so
// only the shape tells the scan that the last answer is out of date. The sphere is measured from
// either side: as the pair's trigger, or as the other side of an older trigger.
class SwappedShape : public TriggerContactTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SwappedShape, IsMeasuredAgainThoughNothingMoved) {
  const bool cubeIsOlderTrigger = GetParam();
  auto corner = [&] {
    engine::SceneObject& cube = Cube("Corner", {0.85f, 0.85f, 0}, 0, cubeIsOlderTrigger);
    cube.GetTransform().SetLocalScale(Vec3(0.1f));
    return &cube;
  };
  engine::SceneObject* cube = cubeIsOlderTrigger ? corner() : nullptr;
  engine::SceneObject& magnet = engine.CreateObject("Magnet");
  auto& sphere = magnet.AddComponent<engine::SphereCollider>();
  sphere.SetIsTrigger(true);
  sphere.SetRadius(1.0f);  // the cube's nearest corner is 1.13 away
  if (!cube) cube = corner();
  ContactLog& log = Listen(magnet);

  Steps(2);
  EXPECT_TRUE(log.others.empty());
  sphere.SetRadius(1.3f);
  Steps(1);
  EXPECT_EQ(log.Names(), Names{"Corner"});
  sphere.SetRadius(1.0f);
  Steps(1);
  sphere.SetRadius(1.3f);
  Steps(1);
  EXPECT_EQ(log.Names(), (Names{"Corner", "Corner"}));
}

INSTANTIATE_TEST_SUITE_P(Sides, SwappedShape, ::testing::Bool(), [](const auto& info) {
  return info.param ? std::string("SphereIsTheOtherSide") : std::string("SphereIsTheTrigger");
});

TEST_F(TriggerContactTest, ComingBackIntoTheWorldInsideATriggerIsNews) {
  engine::SceneObject& zone = Cube("Zone", {0, 0, 0}, 0, /*trigger=*/true);
  ContactLog& log = Listen(zone);
  engine::SceneObject& pickup = Cube("Pickup", {0, 0, 0});
  Steps(1);
  pickup.SetActive(false);
  Steps(1);
  pickup.SetActive(true);
  Steps(1);
  EXPECT_EQ(log.Names(), (Names{"Pickup", "Pickup"}));

  pickup.Remove();  // gone at the end of this frame, and never reported again
  Steps(3);
  EXPECT_EQ(log.others.size(), 2u);
}

TEST_F(TriggerContactTest, CollidersOfOneObjectNeverTouch) {
  engine::SceneObject& fixed = Cube("Fixed", {0, 0, 0}, 0, /*trigger=*/true);
  fixed.AddComponent<engine::BoxCollider>();
  ContactLog& fixedLog = Listen(fixed);
  engine::SceneObject& moving = Cube("Moving", {5, 0, 0}, 0, /*trigger=*/true);
  moving.AddComponent<engine::SphereCollider>();
  moving.AddComponent<engine::Body>().SetUseGravity(false);
  ContactLog& movingLog = Listen(moving);
  Steps(3);
  EXPECT_TRUE(fixedLog.others.empty());
  EXPECT_TRUE(movingLog.others.empty());
}

TEST_F(TriggerContactTest, ReportsTheBodysColliderThatWentIn) {
  engine::SceneObject& zone = Cube("Zone", {2, 0, 0}, 0, /*trigger=*/true);
  ContactLog& log = Listen(zone);
  engine::SceneObject& pair = engine.CreateObject("Pair");
  pair.GetTransform().SetPosition({0, 0, 10});
  auto& left = pair.AddComponent<engine::BoxCollider>();
  left.SetCenter({-2, 0, 0});
  auto& right = pair.AddComponent<engine::BoxCollider>();
  right.SetCenter({2, 0, 0});
  pair.AddComponent<engine::Body>().SetUseGravity(false);
  ContactLog& pairLog = Listen(pair);

  Steps(1);
  pair.GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  ASSERT_EQ(log.others.size(), 1u);
  EXPECT_EQ(log.others[0], &right);
  EXPECT_EQ(pairLog.Names(), Names{"Zone"});
}

// A body falls into a zone below: a solid cube into a trigger, or a trigger cube (whose ghost
// rides along with its body) into a solid block; either as a body or as debris (which flies
// outside Bullet's world until it nears something solid).
class FallingBody : public TriggerContactTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(FallingBody, IsReportedAtTheStepItGoesIn) {
  const auto [fallingTrigger, debris] = GetParam();
  engine::SceneObject& zone = engine.CreateObject("Zone");
  zone.GetTransform().SetPosition({0, -5, 0});
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize({10, 1, 10});
  box.SetIsTrigger(!fallingTrigger);
  ContactLog& log = Listen(zone);
  engine::SceneObject& cube = Cube("Cube", {0, 0, 0}, 0, fallingTrigger);
  cube.AddComponent<engine::Body>(/*collidesWithBodies=*/!debris);

  // The zone's top face is at y = -4.5, the cube's bottom half a unit below its centre.
  int steps = 0;
  while (cube.GetTransform().Position().y - 0.5f > -4.5f - engine::PhysicsWorld::kOverlapDepth) {
    EXPECT_TRUE(log.others.empty()) << "at step " << steps;
    Steps(1);
    ASSERT_LT(++steps, 100);
  }
  EXPECT_EQ(log.Names(), Names{"Cube"}) << "at step " << steps;
}

INSTANTIATE_TEST_SUITE_P(SolidOrTriggerBodyOrDebris, FallingBody,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
}  // namespace physics_test
