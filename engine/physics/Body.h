#pragma once
// A rigid body: makes the colliders of its own object move under gravity, pushes and explosions.
//
// A dynamic body (the default) is moved by the simulation and writes its pose back to its object
// after every step; moving the object by code teleports it and keeps its velocity. A kinematic
// body is moved by code only, pushes dynamic bodies and is pushed by nothing. Its pose is the
// object's origin and rotation; the centre of mass is there too.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeRegistration;

class PhysicsWorld;
struct BodySlot;

class Body : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<Body> type);

  Body() = default;
  // Starts with `collidesWithBodies` as given: a body made as debris pairs with no other debris
  // even while it first enters the world.
  explicit Body(bool collidesWithBodies) : collidesWithBodies(collidesWithBodies) {}
  ~Body() override;

  float mass = 1.0f;         // kg, default 1; values below kMinimumMass count as kMinimumMass
  bool useGravity = true;    // default true
  bool isKinematic = false;  // default false
  // Default true. False makes a dynamic body pass through the other dynamic bodies that have it
  // false too: thousands of pieces of debris then cost their fall, not their contacts. Fixed
  // colliders, triggers and kinematic bodies still meet it; read at every step. While nothing it
  // could collide with is near, such debris is moved by the physics world itself rather than by
  // Bullet, exactly as Bullet would move it: a piece costs little more than its pose write-back.
  bool collidesWithBodies = true;

  static constexpr float kMinimumMass = 1e-4f;  // kg

  // Setters take effect at once; the velocity is kept.
  void SetMass(float kilograms);
  void SetUseGravity(bool use);
  void SetIsKinematic(bool kinematic);

  // Pushes a dynamic body away from `center` (world space) with `force` newtons scaled down
  // linearly to nothing at `radius` world units, as if applied during one fixed step: the
  // velocity changes at once by force · (1 − d / radius) · fixed step / mass. Bodies at or beyond
  // the radius, exactly at the centre, kinematic or not in the world get nothing.
  void AddExplosionForce(float force, Vec3 center, float radius);
  // Linear velocity in world units per second; zero while not in the world.
  Vec3 Velocity() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld;
  void Changed();
  PhysicsWorld* world_ = nullptr;  // set while the body is in the world
  BodySlot* slot_ = nullptr;       // the world's record of it, while in the world
  uint64_t serial_ = 0;            // creation order in the world; 0: never in it
};

}  // namespace engine
