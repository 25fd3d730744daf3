#pragma once
// Colliders: the shapes of scene objects in the physics world (see PhysicsWorld.h).
//
// A collider is in the world while it is enabled on an active object. It is fixed unless its own
// object carries an enabled Body; then it is part of that body (triggers ride along with it).
// Colliders of one object never touch each other. A collider moved by code is carried to its new
// place before the next step and before the next ray cast.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

class btCollisionShape;

namespace engine {

class Body;
class PhysicsWorld;
struct ColliderSlot;

class Collider : public Component {
 public:
  ~Collider() override;

  Vec3 center{0.0f};       // local units: the shape's centre relative to the object; default (0, 0, 0)
  bool isTrigger = false;  // reports overlaps and pushes nothing; default false

  bool IsTrigger() const { return isTrigger; }
  // Setters take effect at once (before the next step and ray cast).
  void SetCenter(Vec3 localCenter);
  void SetIsTrigger(bool trigger);

  // The shape's axis-aligned box in world space, from the object's transform as it is now.
  virtual Aabb Bounds() const = 0;
  // The enabled body on this collider's own object while both are in the world; else nullptr.
  Body* AttachedBody() const;

  // Used by the physics world: the Bullet shape for an object of world scale `worldScale`
  // (per axis), without the `center` offset.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  // Derived setters call this after changing a field that shapes the collider.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // set while the collider is in the world
  ColliderSlot* slot_ = nullptr;   // the world's record of it, while in the world
  uint64_t serial_ = 0;            // creation order in the world, kept across re-entries; 0: never in it
};

}  // namespace engine
