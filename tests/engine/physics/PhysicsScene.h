#pragma once
// A small physics scene built in code: one engine, the physics world, and helpers to place cubes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Remembers every trigger contact its object hears of.
class ContactLog : public engine::Component {
 public:
  std::vector<engine::Collider*> others;
  void OnTriggerContact(engine::Collider& other) override { others.push_back(&other); }
  // Names of the other sides' objects, in the order heard.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const engine::Collider* other : others) names.push_back(other->Object().Name());
    return names;
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() { engine::RegisterPhysicsTypes(); }

  // A unit cube with a box collider, on `layer`, at `position` (world).
  engine::SceneObject& Cube(const std::string& name, engine::Vec3 position, int layer = 0, bool trigger = false) {
    engine::SceneObject& object = engine.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.SetLayer(layer);
    object.AddComponent<engine::BoxCollider>().SetIsTrigger(trigger);
    return object;
  }

  // Frames of exactly one fixed step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(engine::PhysicsWorld::kFixedStep);
  }

  engine::Engine engine;
  engine::PhysicsWorld& physics = engine.System<engine::PhysicsWorld>();
};

}  // namespace physics_test
