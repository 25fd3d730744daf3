// The four power effects and the speed manager, driven directly, and a pickup's collection.
#include <gtest/gtest.h>

#include "engine/anim/AnimationController.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/SphereCollider.h"
#include "game/ArowControl.h"
#include "game/GameController.h"
#include "game/Gold.h"
#include "game/GoldMagnet.h"
#include "game/GoldMagnetBrain.h"
#include "game/MultiplyGoldBrain.h"
#include "game/Power.h"
#include "game/SlowMotion.h"
#include "game/SppedManage.h"
#include "tests/game/EconomyStage.h"

namespace {

// Every test loads an economy stage, fetches components by their object path and calls them
// directly, then reads the fields they are meant to change. The speed tests use the slow-motion
// scenario, whose level lies under this path; the others use the stage's default scene. Values are
// set by hand between load, first frame and call so that a component that read its setting at the
// wrong moment would give a different number. The last two tests follow a pickup from its trigger
// to its removal and check the templates it is spawned from.
const std::string kLevel = "/Level Holder/slow-motion";

template <class T>
T& In(EconomyStage& stage, const std::string& path) {
  // A missing component is reported with its path. The check is not a fatal one because those
  // cannot be used in a function that returns a value.
  T* component = stage.Find(path).GetComponent<T>();
  EXPECT_NE(component, nullptr) << path;
  return *component;
}

TEST(PowerEffects, SpeedManagerSetsTheHopIntervalBeforeTheFirstFrame) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load(scenario::kSlowMotion));
  auto& speed = In<Zelvorn::SppedManage>(stage, kLevel + "/Power Effects");
  // Changed after the load but before any frame, so the manager has to read its field when it
  // starts; 0.9 also differs from the 0.7 this level otherwise runs at.
  speed.cgangeSpeed = 0.9f;
  stage.Frames(1);
  EXPECT_EQ(Zelvorn::GameController::Instance()->cubeChangePlaceSpeed, 0.9f);
}

TEST(PowerEffects, TwoSlowDownsInARowLastUntilTheOneRestore) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load(scenario::kSlowMotion));
  // One frame lets the speed manager set its interval first.
  stage.Frames(1);
  auto& slow = In<Zelvorn::SlowMotion>(stage, kLevel + "/Power Effects");
  auto& panel = In<engine::AnimationController>(stage, "/Canvas/Slow Motion Panel");
  Zelvorn::GameController& controller = *Zelvorn::GameController::Instance();
  const float scale = stage.engine.GetTime().Scale();
  slow.SlowDown();
  // The interval goes 1.2, 0.3, 1.2 and then 0.7. An effect that remembered the value it found
  // would bring back 0.3 or 1.2.
  controller.cubeChangePlaceSpeed = 0.3f;  // whatever stood before is not what the end restores
  slow.SlowDown();
  EXPECT_EQ(controller.cubeChangePlaceSpeed, 1.2f);
  EXPECT_TRUE(panel.GetFlag("SlowMotion"));
  EXPECT_EQ(stage.engine.GetTime().Scale(), scale) << "never the time scale";
  slow.RestoreSpeed();
  EXPECT_EQ(controller.cubeChangePlaceSpeed, 0.7f) << "the speed manager's interval";
  EXPECT_FALSE(panel.GetFlag("SlowMotion"));
}

TEST(PowerEffects, MagnetEndsAtTheConfiguredDefaultRadius) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  auto& brain = In<Zelvorn::GoldMagnetBrain>(stage, "/Level Holder/economy-corridor/Power Effects");
  auto& sphere = In<engine::SphereCollider>(stage, "/Level Holder/economy-corridor/Main Cube/Gold Magnet");
  // Gives the sphere a radius that is neither of the two settings, so a reset that returned to the
  // radius found at the start would be noticed.
  sphere.SetRadius(0.25f);  // the scene began with another radius
  brain.WidenMagnet();
  EXPECT_EQ(sphere.radius, brain.newMagnetRadius);
  brain.ResetMagnet();
  EXPECT_EQ(sphere.radius, brain.defaultMagnetRadius);
  // Guards the test itself: if the default were 0.25, the check above could not tell the two
  // apart.
  EXPECT_NE(sphere.radius, 0.25f);
}

TEST(PowerEffects, MultiplierAndArrowPanelSwitchOnAndOff) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  auto& multiply = In<Zelvorn::MultiplyGoldBrain>(stage, "/Level Holder/economy-corridor/Power Effects");
  auto& magnet = In<Zelvorn::GoldMagnet>(stage, "/Level Holder/economy-corridor/Main Cube/Gold Magnet");
  multiply.EnableMultiplier();
  EXPECT_TRUE(magnet.multiplycValue);
  multiply.DisableMultiplier();
  EXPECT_FALSE(magnet.multiplycValue);
  auto& arrows = In<Zelvorn::ArowControl>(stage, "/Economy");
  arrows.ShowArrowPanel();
  EXPECT_TRUE(stage.Find("/Canvas/Arrow Panel").ActiveSelf());
  arrows.HideArrowPanel();
  EXPECT_FALSE(stage.Find("/Canvas/Arrow Panel").ActiveSelf());
}

TEST(PowerEffects, CollectedPickupCallsEveryCallbackSpawnsItsEffectThereAndGoes) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  stage.Frames(1);
  std::vector<int32_t> heard;
  int token = 0;
  // The address serves only as a key: the same one removes the callback again.
  Zelvorn::Power::Subscribe(&token, [&](int32_t index) {
    heard.push_back(index);
    return 0;
  });
  const std::string path = "/Level Holder/economy-corridor/Power Magnet";
  // Read before the trigger, because the pickup is gone a frame later and the burst has to appear
  // at this spot.
  const engine::Vec3 where = stage.Find(path).GetTransform().Position();
  In<Zelvorn::Power>(stage, path).TriggerPower();
  // Removed as soon as it has been heard, since the callback refers to a local vector.
  Zelvorn::Power::Unsubscribe(&token);
  EXPECT_EQ(heard, std::vector<int32_t>{0});
  EXPECT_EQ(stage.Events("power_start").size(), 1u) << "the shop heard it too";
  const engine::SceneObject* burst = stage.engine.Find("/Power Burst");
  ASSERT_NE(burst, nullptr) << "spawned without a parent";
  EXPECT_EQ(burst->GetTransform().Position(), where);
  // The pickup's removal is checked only after a frame, not straight after the trigger.
  stage.Frames(1);
  EXPECT_EQ(stage.engine.Find(path), nullptr);
}

TEST(PowerEffects, PickupTemplatesAreTaggedAndCarryTheirIndexOrValue) {
  EconomyStage stage;
  ASSERT_TRUE(stage.Load());
  // Returns null when the template is not found, so the fatal checks at the calls stop the test
  // before the pickup is used.
  auto spawn = [&](const std::string& file) {
    const engine::Blueprint* blueprint = engine::Assets(stage.engine).Template(file);
    EXPECT_NE(blueprint, nullptr) << file;
    return blueprint ? engine::Instantiate(engine::Template(blueprint), {0, 0, 0}, engine::IdentityRotation())
                     : nullptr;
  };
  // The order is the check: a name's position here must equal the index in its template, so the
  // magnet is 0 and slow motion is 2.
  const char* powers[] = {"magnet", "multiplier", "slowmotion", "arrows"};
  for (int32_t index = 0; index < 4; ++index) {
    engine::SceneObject* pickup = spawn(std::string("templates/power-") + powers[index] + ".json");
    ASSERT_NE(pickup, nullptr);
    EXPECT_TRUE(pickup->CompareTag("Power"));
    EXPECT_EQ(pickup->GetComponent<Zelvorn::Power>()->powerIndex, index) << powers[index];
  }
  engine::SceneObject* gold = spawn("templates/gold.json");
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->CompareTag("Gold"));
  EXPECT_EQ(gold->GetComponent<Zelvorn::Gold>()->goldValue, 10);
}

}  // namespace
