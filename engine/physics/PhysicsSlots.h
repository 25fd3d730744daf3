#pragma once
// Internal to the physics module: the Bullet objects the world keeps for each collider and body
// it holds, and the way back from a Bullet object to them.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ObjectSlots.h"
#include "engine/physics/RayGrid.h"

namespace engine {

class Body;
class Collider;
class SceneObject;
struct BodySlot;

// Tags of btCollisionObject::getUserIndex, telling what its user pointer points at.
enum SlotKind : int { kColliderSlot = 1, kBodySlot = 2 };

struct ColliderSlot {
  ColliderSlot(Collider& collider, SceneObject& object, uint64_t serial)
      : collider(collider), object(object), serial(serial) {}
  Collider& collider;
  SceneObject& object;
  uint64_t serial;                          // the collider's creation order in the world: orders every report
  std::shared_ptr<btCollisionShape> shape;  // shared with colliders of the same kind and size
  // Renewed with `shape` (BulletWorld::NewShapeIdentity): a freed shape's address comes back
  // for the next one made, so remembered overlap answers go by this number instead.
  uint64_t shapeIdentity = 0;
  // The collider's own Bullet object: a ghost for triggers, a fixed object for solid colliders
  // without a body. Empty for the solid colliders of a body, which live in its compound.
  std::unique_ptr<btCollisionObject> own;
  BodySlot* body = nullptr;  // the body on the same object, if there is one
  int childIndex = -1;       // place in the body's compound; -1 when not in one
  GridCells gridCells;       // where ray casts find it
  // What the Bullet objects were last built or moved from.
  uint64_t syncedStamp = 0;
  Vec3 syncedScale{1.0f};
  int syncedLayer = 0;
};

// How a body that flies bare (see DebrisFlight) moves while it has no rigid body of its own.
struct BareMotion {
  btTransform pose;        // of the body; its colliders' own objects follow it
  btVector3 velocity;      // linear; a bare body never turns
  btVector3 gravityForce;  // as Bullet keeps it for the body: its weight, or nothing
  btScalar inverseMass;
  int group;      // its collision filter group, for when it lands
  int index = 0;  // its place in the flight
};

struct BodySlot {
  BodySlot(Body& body, SceneObject& object, uint64_t serial) : body(body), object(object), serial(serial) {}
  Body& body;
  SceneObject& object;
  uint64_t serial;
  std::unique_ptr<btCompoundShape> compound;  // the solid colliders of the object
  uint64_t compoundIdentity = 0;              // renewed with `compound`, as ColliderSlot::shapeIdentity
  std::unique_ptr<btRigidBody> rigid;         // empty while it flies bare
  std::vector<ColliderSlot*> solids;          // in compound child order
  std::optional<BareMotion> bare;             // while it flies bare
  uint64_t syncedStamp = 0;
  // Kept across a rebuild, so that changing a collider does not stop a moving body.
  btVector3 linearVelocity{0, 0, 0};
  btVector3 angularVelocity{0, 0, 0};
};

inline ColliderSlot* ColliderSlotOf(const btCollisionObject& object) {
  return object.getUserIndex() == kColliderSlot ? static_cast<ColliderSlot*>(object.getUserPointer()) : nullptr;
}
inline BodySlot* BodySlotOf(const btCollisionObject& object) {
  return object.getUserIndex() == kBodySlot ? static_cast<BodySlot*>(object.getUserPointer()) : nullptr;
}
// Where a collider's shape is in the world now: its own object's pose, or its body's pose and
// its place in the compound.
inline btTransform WorldPoseOf(const ColliderSlot& slot) {
  if (slot.own) return slot.own->getWorldTransform();
  return slot.body->rigid->getWorldTransform() * slot.body->compound->getChildTransform(slot.childIndex);
}

// The scene object a Bullet object stands for.
inline const SceneObject* OwnerOf(const btCollisionObject& object) {
  if (const ColliderSlot* slot = ColliderSlotOf(object)) return &slot->object;
  if (const BodySlot* slot = BodySlotOf(object)) return &slot->object;
  return nullptr;
}

}  // namespace engine
