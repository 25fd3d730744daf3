/*
 * Turns one scene object's component fields and transform into Bullet objects, then keeps those in
 * step with it. Build and TearDown are counterparts that pass state through the slots: TearDown
 * leaves velocities and shapes there, and Build picks them up and makes the rest anew. A debris
 * body can instead start in TakeOffBare, which reuses the fixed objects of a Build without a body,
 * and get its rigid body later from Land. The synced stamp, scale and layer in a slot record what
 * its Bullet objects were last made or moved for.
 */
#include "engine/physics/ObjectPlacement.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/RayGrid.h"
#include "engine/physics/ShapeCache.h"
#include "engine/physics/WorldScale.h"

namespace engine {

namespace {

// Scale stands apart because a btTransform is used here for rotation and translation only; it
// reaches Bullet through the shapes and their offsets instead.
struct Placement {
  btTransform pose;  // the object's world position and rotation
  Vec3 scale;        // its world scale per axis
};

Placement PlacementOf(const SceneObject& object) {
  const Transform& transform = object.GetTransform();
  const Mat4 toWorld = transform.LocalToWorld();
  return Placement{btTransform(ToBullet(transform.Rotation()), ToBullet(Vec3(toWorld[3]))), WorldScale(toWorld)};
}

btVector3 Inertia(const btCompoundShape& compound, float mass) {
  btVector3 inertia(0, 0, 0);
  compound.calculateLocalInertia(mass, inertia);
  return inertia;
}

// Layer n becomes filter bit n, so layer 3 gives 8. The layer must be 0 to 31, the width of the
// shifted value.
int GroupOf(const SceneObject& object) { return static_cast<int>(1u << object.Layer()); }

// The mass a dynamic body is simulated with.
float MassOf(const Body& settings) { return std::max(settings.mass, Body::kMinimumMass); }

// The centre is in local units and the pose carries no scale, so it is scaled per axis here:
// centre (0, 1, 0) at scale (2, 3, 2) gives (0, 3, 0). The pose multiplied on the left then
// rotates it.
btTransform Offset(const ColliderSlot& slot, Vec3 scale) {
  return btTransform(btQuaternion::getIdentity(), ToBullet(slot.collider.center * scale));
}

void PlaceInGrid(RayGrid& grid, ColliderSlot& slot) {
  btVector3 min, max;
  slot.shape->getAabb(WorldPoseOf(slot), min, max);
  grid.Place(slot, min, max);
}

void MarkSynced(ColliderSlot& slot, const Placement& placement) {
  slot.syncedStamp = slot.object.GetTransform().LastChange();
  slot.syncedScale = placement.scale;
  slot.syncedLayer = slot.object.Layer();
}

// Fixed objects and ghosts are moved only by us: asleep, the world's AABB pass skips them.
void PlaceOwnObject(BulletWorld& bullet, ColliderSlot& slot, const Placement& placement) {
  if (slot.collider.IsTrigger()) {
    slot.own = std::make_unique<btGhostObject>();
    slot.own->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    slot.own = std::make_unique<btCollisionObject>();
    slot.own->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  // Bullet keeps a bare pointer to the shape, so the slot must hold the shape for as long as this
  // object lives.
  slot.own->setCollisionShape(slot.shape.get());
  slot.own->setWorldTransform(placement.pose * Offset(slot, placement.scale));
  slot.own->setUserIndex(kColliderSlot);
  slot.own->setUserPointer(&slot);
  slot.own->setActivationState(ISLAND_SLEEPING);
  bullet.Add(*slot.own, GroupOf(slot.object));
}

// Inertia of a solid ball of `mass` with diameter 1: for a body without solid colliders.
btVector3 PointLikeInertia(float mass) { return btVector3(0.1f, 0.1f, 0.1f) * mass; }

// Expects `body.solids` empty and a shape in every solid collider's slot. Velocities come from the
// slot, where TearDown or Land left them.
void PlaceBody(BulletWorld& bullet, BodySlot& body, const std::vector<ColliderSlot*>& colliders,
               const Placement& placement) {
  body.compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
  body.compoundIdentity = bullet.NewShapeIdentity();
  for (ColliderSlot* slot : colliders) {
    if (slot->collider.IsTrigger()) continue;
    // Read before the child is added, so it is that child's index. Triggers are skipped and take
    // no number: solid, trigger, solid gives 0, none, 1.
    slot->childIndex = body.compound->getNumChildShapes();
    body.compound->addChildShape(Offset(*slot, placement.scale), slot->shape.get());
    body.solids.push_back(slot);
  }
  const Body& settings = body.body;
  const bool kinematic = settings.isKinematic;
  const float mass = kinematic ? 0.0f : MassOf(settings);
  btVector3 inertia(0, 0, 0);
  // An empty compound has no extent to derive inertia from, so the ball's 2/5 · m · r² stands in:
  // with r = 0.5 and mass 2, that is 0.2 on each axis.
  if (!kinematic) inertia = body.solids.empty() ? PointLikeInertia(mass) : Inertia(*body.compound, mass);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.compound.get(), inertia);
  body.rigid = std::make_unique<btRigidBody>(info);
  body.rigid->setWorldTransform(placement.pose);
  // For a kinematic body Bullet derives velocity from the step between this pose and the world
  // pose; left at the origin, it would read as a huge jump.
  body.rigid->setInterpolationWorldTransform(placement.pose);
  body.rigid->setUserIndex(kBodySlot);
  body.rigid->setUserPointer(&body);
  if (kinematic) {
    body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.rigid->setActivationState(DISABLE_DEACTIVATION);
  } else {
    body.rigid->setLinearVelocity(body.linearVelocity);
    body.rigid->setAngularVelocity(body.angularVelocity);
  }
  // Must be set before the body is added, since adding gives world gravity to bodies without this
  // flag.
  if (!settings.useGravity) body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  bullet.Add(*body.rigid, GroupOf(body.object));
  body.syncedStamp = body.object.GetTransform().LastChange();
}

}  // namespace

void FollowBarePose(BodySlot& body) {
  for (ColliderSlot* solid : body.solids)
    solid->own->setWorldTransform(body.bare->pose * Offset(*solid, solid->syncedScale));
}

// Only a fresh body (nothing to keep of an earlier build, so it does not turn) on colliders that
// are all fixed and solid, as built at the object's present scale.
bool TakeOffBare(BulletWorld& bullet, ObjectSlots& slots, BodySlot& body) {
  const Body& settings = body.body;
  if (settings.isKinematic || settings.collidesWithBodies || slots.colliders.empty() || !body.linearVelocity.isZero() ||
      !body.angularVelocity.isZero())
    return false;
  const Placement placement = PlacementOf(body.object);
  // The existing objects and shapes are reused as they stand, so each must already match the
  // present scale and layer. All checks come before the first change.
  for (const ColliderSlot* slot : slots.colliders)
    if (!slot->own || slot->collider.IsTrigger() || slot->syncedScale != placement.scale ||
        slot->syncedLayer != body.object.Layer())
      return false;
  // Fly multiplies the force by the inverse mass again: mass 2 under gravity -10 gives 0.5 and a
  // force of -20, which returns to -10.
  const btScalar inverseMass = btScalar(1.0) / MassOf(settings);
  // As Bullet turns the world's acceleration into the force it applies in each step.
  const btVector3 weight = bullet.World().getGravity() * (btScalar(1.0) / inverseMass);
  body.bare = BareMotion{placement.pose, btVector3(0, 0, 0), settings.useGravity ? weight : btVector3(0, 0, 0),
                         inverseMass, GroupOf(body.object)};
  for (ColliderSlot* slot : slots.colliders) {
    bullet.Remove(*slot->own);
    slot->body = &body;
    slot->syncedStamp = body.object.GetTransform().LastChange();
    body.solids.push_back(slot);
  }
  FollowBarePose(body);
  slots.body = &body;
  bullet.AddBare(body);
  body.syncedStamp = body.object.GetTransform().LastChange();
  return true;
}

// The body must already be out of the flight, as TakeBareLanding leaves it: the index RemoveBare
// needs goes with `bare`.
void Land(BulletWorld& bullet, BodySlot& body) {
  const BareMotion motion = *body.bare;
  body.bare.reset();
  body.linearVelocity = motion.velocity;
  // Moved out because PlaceBody fills `solids` again. TakeOffBare admits only objects with at
  // least one collider, all solid, so this is the full set and front() exists.
  const std::vector<ColliderSlot*> colliders = std::move(body.solids);
  body.solids.clear();
  for (ColliderSlot* slot : colliders) slot->own.reset();
  PlaceBody(bullet, body, colliders, Placement{motion.pose, colliders.front()->syncedScale});
  // Setting the world transform does not refresh the world-space inertia, which the constructor
  // computed for an unrotated body.
  body.rigid->updateInertiaTensor();
}

void TearDown(BulletWorld& bullet, ObjectSlots& slots) {
  if (BodySlot* body = slots.body; body && body->bare) {
    body->linearVelocity = body->bare->velocity;
    // Comes before `bare` is reset, because the removal finds the body by the index stored in it.
    bullet.RemoveBare(*body);
    body->bare.reset();
    body->solids.clear();
  }
  if (BodySlot* body = slots.body; body && body->rigid) {
    body->linearVelocity = body->rigid->getLinearVelocity();
    body->angularVelocity = body->rigid->getAngularVelocity();
    bullet.Remove(*body->rigid);
    // The rigid body goes before the compound it points to; the child shapes stay in the collider
    // slots.
    body->rigid.reset();
    body->compound.reset();
    body->solids.clear();
  }
  for (ColliderSlot* slot : slots.colliders) {
    if (slot->own) bullet.Remove(*slot->own);
    slot->own.reset();
    slot->body = nullptr;
    slot->childIndex = -1;
  }
}

// Call after TearDown, as live Bullet objects still point to these shapes.
void ForgetShapes(ObjectSlots& slots) {
  for (ColliderSlot* slot : slots.colliders) slot->shape.reset();
}

void Build(BulletWorld& bullet, RayGrid& grid, ShapeCache& shapes, ObjectSlots& slots) {
  if (slots.colliders.empty() && !slots.body) return;
  const SceneObject& object = slots.body ? slots.body->object : slots.colliders.front()->object;
  const Placement placement = PlacementOf(object);
  BodySlot* body = slots.body;
  for (ColliderSlot* slot : slots.colliders) {
    // Kept from before the teardown unless the object was scaled since, and its carry not run yet.
    if (!slot->shape || slot->syncedScale != placement.scale) {
      slot->shape = shapes.Share(slot->collider.MakeShape(placement.scale));
      slot->shapeIdentity = bullet.NewShapeIdentity();
    }
    slot->body = body;
    // Overwrites the scale compared just above, so it has to follow the shape check.
    MarkSynced(*slot, placement);
  }
  // Needs the loop above finished, since the compound takes its children from the slots' shapes.
  if (body) PlaceBody(bullet, *body, slots.colliders, placement);
  for (ColliderSlot* slot : slots.colliders) {
    // A solid collider of a body lives in the compound and gets no object of its own.
    if (!body || slot->collider.IsTrigger()) PlaceOwnObject(bullet, *slot, placement);
    PlaceInGrid(grid, *slot);
  }
}

void Carry(BulletWorld& bullet, RayGrid& grid, ColliderSlot& slot) {
  const Placement placement = PlacementOf(slot.object);
  slot.own->setWorldTransform(placement.pose * Offset(slot, placement.scale));
  bullet.UpdateBounds(*slot.own);
  PlaceInGrid(grid, slot);
  slot.syncedStamp = slot.object.GetTransform().LastChange();
}

void Carry(BulletWorld& bullet, RayGrid& grid, BodySlot& slot) {
  const Placement placement = PlacementOf(slot.object);
  if (slot.bare) {
    slot.bare->pose = placement.pose;
    FollowBarePose(slot);
    Moved(bullet, grid, slot);
    slot.syncedStamp = slot.object.GetTransform().LastChange();
    return;
  }
  btRigidBody& rigid = *slot.rigid;
  rigid.setWorldTransform(placement.pose);
  rigid.setInterpolationWorldTransform(placement.pose);
  rigid.updateInertiaTensor();
  // A sleeping body teleported off its support would otherwise hang where it was put.
  rigid.activate(true);
  Moved(bullet, grid, slot);
  slot.syncedStamp = slot.object.GetTransform().LastChange();
}

void Moved(BulletWorld& bullet, RayGrid& grid, BodySlot& slot) {
  // A bare body has no rigid body or broadphase proxy, so only its grid entries are updated.
  if (slot.rigid) bullet.UpdateBounds(*slot.rigid);
  for (ColliderSlot* solid : slot.solids) PlaceInGrid(grid, *solid);
}

}  // namespace engine
