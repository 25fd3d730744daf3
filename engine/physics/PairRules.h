#pragma once
// Internal to the physics module: what kind of Bullet object the world made for a collider or a
// body, as the pair rules (BulletWorld) and the debris flight (DebrisFlight) tell them apart.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine {

inline bool IsTrigger(const btCollisionObject& object) {
  return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

inline bool IsDynamic(const btCollisionObject& object) {
  return object.getUserIndex() == kBodySlot && !object.isStaticOrKinematicObject();
}

// A dynamic body that passes through the other bodies that do.
inline bool IsDebris(const btCollisionObject& object) {
  return IsDynamic(object) && !BodySlotOf(object)->body.collidesWithBodies;
}

// Two pieces of debris: dynamic bodies that both pass through other bodies.
inline bool DebrisPair(const btCollisionObject& a, const btCollisionObject& b) { return IsDebris(a) && IsDebris(b); }

}  // namespace engine
