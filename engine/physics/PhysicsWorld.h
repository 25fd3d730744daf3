#pragma once
// The physics world: a Bullet dynamics world behind the scene's colliders and bodies, stepped at a
// fixed rate over scaled time in the physics phase of the frame.
//
// Each step, in this order:
//  1. Colliders and bodies whose objects were moved by code (transform change stamps) are
//     carried there; shape, scale and layer changes are built in.
//  2. One Bullet step of FixedStep() seconds (kFixedStep unless set), gravity kGravity. Debris
//     (see Body::collidesWithBodies) that has nothing solid near it flies beside Bullet's world
//     with the same motion, and joins the world for good as soon as it nears something solid.
//  3. Dynamic bodies write their pose to their scene object's world transform; what hangs below
//     them is carried along.
//  4. Trigger overlaps are measured: collider pairs on different objects, at least one a
//     trigger, that go into each other deeper than kOverlapDepth (touching faces do not count).
//     Every overlap that was not there at the last step is reported, in the order of the
//     colliders' entry into the world: first to every active component on the lower collider's
//     object, then on the other's, each with the other side's collider; a trace event "contact"
//     {"a": path, "b": path} records it.
// Same inputs, same results: nothing depends on addresses or on the order of hash maps.
//
// Layers: an object's layer L (0..31) is its collision filter group 1 << L. Everything collides
// with everything; layers select what ray casts can hit.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/DebugLine.h"
#include "engine/physics/ObjectSlots.h"
#include "engine/physics/OverlapScan.h"
#include "engine/physics/OverlapTracker.h"
#include "engine/physics/RayHit.h"

namespace engine {

class Body;
class BulletWorld;
class Collider;
class Engine;
class RayGrid;
class SceneObject;
class ShapeCache;
struct BodySlot;
struct ColliderSlot;

class PhysicsWorld : public EngineSystem {
 public:
  static constexpr float kFixedStep = 1.0f / 50.0f;    // seconds of scaled time per step, by default
  static constexpr int kMaxStepsPerFrame = 5;          // time owed beyond this many steps is dropped
  static constexpr float kOverlapDepth = 1e-3f;        // world units a trigger pair must interpenetrate
  static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};  // world units per second squared

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The nearest collider that the ray from `origin` along `direction` (any length but zero) enters
  // within `maxDistance` world units, among the colliders on the layers in `layerMask`. Triggers
  // are hit like solid colliders. A collider that contains the origin (or has it on its surface)
  // is not hit. Moves made by code are seen at once; layer changes from the next step on.
  std::optional<RayHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask = kAllLayers);

  // Seconds of scaled time per step from now on (> 0): a benchmark steps once per frame with it.
  void SetFixedStep(float seconds);
  float FixedStep() const { return fixedStep_; }

  // A line for the window to draw for `seconds` of scaled time (0: this frame only).
  void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds);
  // The lines still to draw, oldest first; valid until the next physics phase.
  const std::vector<DebugLine>& DebugLines() const { return debugLines_; }

  void PhysicsPhase(float scaledDelta) override;
  void SceneUnloading() override;

 private:
  friend class Body;
  friend class Collider;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Body& body);
  void RemoveBody(Body& body);
  // Builds the Bullet objects of `object` anew from its components' fields, shapes too.
  void Rebuild(const SceneObject& object);
  void BuildSlots(ObjectSlots& slots);

  void Step();
  void CarryMovedObjects();
  void CarryMovedColliders(SceneObject& object, bool ancestorMoved);
  // Writes the poses of the bodies the step moved, and carries their triggers along. True when
  // one of them has children, which may need carrying too.
  bool WriteBackBodies();
  void PlaceFlownDebrisInRayGrid();
  void ReportNewOverlaps();
  void Deliver(Collider& receiver, Collider& other);

  Engine& engine_;
  std::unique_ptr<BulletWorld> bullet_;
  std::unique_ptr<RayGrid> rayGrid_;
  std::unique_ptr<ShapeCache> shapes_;
  std::map<uint64_t, std::unique_ptr<ColliderSlot>> colliders_;   // by serial
  std::map<uint64_t, std::unique_ptr<BodySlot>> bodies_;          // by serial
  std::map<uint64_t, ColliderSlot*> triggers_;                    // the colliders built as triggers, by serial
  std::unordered_map<const SceneObject*, ObjectSlots> byObject_;  // for lookups only, never walked
  OverlapTracker overlaps_;
  OverlapScan overlapScan_;  // keeps the exact trigger tests of the last step
  std::vector<DebugLine> debugLines_;
  float fixedStep_ = kFixedStep;
  double owedTime_ = 0.0;  // scaled seconds not yet simulated
  uint64_t nextSerial_ = 1;
  uint64_t carriedClock_ = 0;  // Transform::ChangeClock() when moved objects were last carried
  // Flown debris moved since the ray grid last placed it: only a ray needs it placed, and placing
  // thousands of falling pieces in every step cost more than their flight.
  bool flownOffGrid_ = false;
};

}  // namespace engine
