#include "engine/physics/DebrisFlight.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "engine/physics/ObjectPlacement.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine {

namespace {

// Beyond the distance at which Bullet starts making contact points (its contact breaking
// threshold, 0.02), so that a body lands before the world would have touched anything with it.
constexpr btScalar kLandingMargin = 0.1f;

// Bullet grows every body's broadphase box by this much; a flown body is met as it would be.
constexpr btScalar kBroadphaseMargin = 0.02f;

// Whether a collision between `other` and the flown body of `owner` (debris or not) could make
// contacts.
bool CouldTouch(const btCollisionObject& other, const SceneObject* owner, bool debris) {
  if (OwnerOf(other) == owner || IsTrigger(other) || (debris && IsDebris(other))) return false;
  if (const BodySlot* slot = BodySlotOf(other)) return !slot->solids.empty();
  return true;
}

bool CouldTouch(const btCollisionObject& other, const btRigidBody& body) {
  return CouldTouch(other, OwnerOf(body), IsDebris(body));
}

bool IsDebris(const BodySlot& slot) { return !slot.body.collidesWithBodies; }

// The box around a bare body's colliders, grown by `grownBy`.
btDbvtVolume BoxOf(const BodySlot& slot, btScalar grownBy) {
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
  for (const ColliderSlot* solid : slot.solids) {
    btVector3 min, max;
    solid->shape->getAabb(solid->own->getWorldTransform(), min, max);
    low.setMin(min);
    high.setMax(max);
  }
  const btVector3 grow(grownBy, grownBy, grownBy);
  return btDbvtVolume::FromMM(low - grow, high + grow);
}

btDbvtVolume BoxOf(const btRigidBody& body, btScalar grownBy) {
  btVector3 low, high;
  body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
  const btVector3 grow(grownBy, grownBy, grownBy);
  return btDbvtVolume::FromMM(low - grow, high + grow);
}

// How far a bare body, which never turns, may get in one step of `seconds`, with room to spare.
btScalar Reach(const BareMotion& motion, btScalar seconds) {
  const btScalar speed = motion.velocity.length() + motion.gravityForce.length() * motion.inverseMass * seconds;
  return speed * seconds + kLandingMargin;
}

// How far any point of `body` may get in one step of `seconds`, with room to spare.
btScalar Reach(const btRigidBody& body, btScalar seconds) {
  const btScalar speed = body.getLinearVelocity().length() + body.getGravity().length() * seconds;
  btScalar reach = speed * seconds + kLandingMargin;
  if (!body.getAngularVelocity().fuzzyZero()) {
    btVector3 centre;
    btScalar radius;
    body.getCollisionShape()->getBoundingSphere(centre, radius);
    reach += radius + centre.length();
  }
  return reach;
}

// Calls `visit` with the client object of every proxy of `broadphase` whose box meets `box`.
template <class Visit>
void ForEachProxyIn(const btDbvtBroadphase& broadphase, const btDbvtVolume& box, btNodeStack& stack, Visit visit) {
  struct Collect : btDbvt::ICollide {
    explicit Collect(Visit& visit) : visit(visit) {}
    void Process(const btDbvtNode* leaf) override {
      // A retired proxy (see RetireFromFixedSet) has none.
      if (void* client = static_cast<btDbvtProxy*>(leaf->data)->m_clientObject)
        visit(*static_cast<btCollisionObject*>(client));
    }
    Visit& visit;
  } collect(visit);
  for (const btDbvt& tree : broadphase.m_sets)
    if (tree.m_root) tree.collideTVNoStackAlloc(tree.m_root, box, stack, collect);
}

}  // namespace

bool DebrisFlight::MayFly(const btRigidBody& body) { return IsDebris(body); }

void DebrisFlight::Add(btRigidBody& body, int group, const btVector3& gravity) {
  // As the world does for the bodies it takes in.
  if (!(body.getFlags() & BT_DISABLE_WORLD_GRAVITY)) body.setGravity(gravity);
  body.setUserIndex2(static_cast<int>(flown_.size()));
  flown_.push_back(Flown{&body, group});
}

bool DebrisFlight::Flies(const btRigidBody& body) const {
  const int index = body.getUserIndex2();
  return index >= 0 && index < static_cast<int>(flown_.size()) && flown_[size_t(index)].body == &body;
}

bool DebrisFlight::Remove(btRigidBody& body) {
  if (!Flies(body)) return false;
  const int index = body.getUserIndex2();
  flown_[size_t(index)] = flown_.back();
  flown_[size_t(index)].body->setUserIndex2(index);
  flown_.pop_back();
  body.setUserIndex2(-1);
  return true;
}

void DebrisFlight::AddBare(BodySlot& slot) {
  slot.bare->index = static_cast<int>(bare_.size());
  bare_.push_back(&slot);
}

bool DebrisFlight::RemoveBare(BodySlot& slot) {
  if (!slot.bare) return false;
  const size_t index = size_t(slot.bare->index);
  bare_[index] = bare_.back();
  bare_[index]->bare->index = static_cast<int>(index);
  bare_.pop_back();
  return true;
}

std::vector<BodySlot*> DebrisFlight::TakeBareLanding(const btDbvtBroadphase& broadphase, btScalar seconds) {
  std::vector<BodySlot*> landing;
  btNodeStack stack;
  size_t kept = 0;
  for (BodySlot* slot : bare_) {
    const bool debris = IsDebris(*slot);
    bool lands = !debris;
    if (!lands)
      ForEachProxyIn(broadphase, BoxOf(*slot, Reach(*slot->bare, seconds)), stack, [&](const btCollisionObject& other) {
        lands = lands || CouldTouch(other, &slot->object, debris);
      });
    if (lands) {
      landing.push_back(slot);
    } else {
      slot->bare->index = static_cast<int>(kept);
      bare_[kept++] = slot;
    }
  }
  bare_.resize(kept);
  return landing;
}

std::vector<DebrisFlight::Flown> DebrisFlight::TakeLanding(const btDbvtBroadphase& broadphase, btScalar seconds) {
  std::vector<Flown> landing;
  btNodeStack stack;
  size_t kept = 0;
  for (const Flown& flown : flown_) {
    btRigidBody& body = *flown.body;
    bool lands = !MayFly(body);
    if (!lands)
      ForEachProxyIn(broadphase, BoxOf(body, Reach(body, seconds)), stack,
                     [&](const btCollisionObject& other) { lands = lands || CouldTouch(other, body); });
    if (lands) {
      body.setUserIndex2(-1);
      landing.push_back(flown);
    } else {
      body.setUserIndex2(static_cast<int>(kept));
      flown_[kept++] = flown;
    }
  }
  flown_.resize(kept);
  return landing;
}

// The world's step for a body that meets nothing: applyGravity, the solver's velocity update
// (external force and gyroscopic impulse), then integrateTransforms. getGravity() is the
// acceleration; applyGravity applies the force.
void DebrisFlight::Fly(btScalar seconds) {
  for (const Flown& flown : flown_) {
    btRigidBody& body = *flown.body;
    body.applyGravity();
    body.setLinearVelocity(body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * seconds);
    body.clearForces();
    if (!body.getAngularVelocity().isZero() && (body.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY))
      body.setAngularVelocity(body.getAngularVelocity() + body.computeGyroscopicImpulseImplicit_Body(seconds));
    btTransform pose;
    body.predictIntegratedTransform(seconds, pose);
    body.proceedToTransform(pose);
  }
  // The same for a body that never turns, in the same operations and order.
  const btVector3 still(0, 0, 0);
  for (BodySlot* slot : bare_) {
    BareMotion& motion = *slot->bare;
    motion.velocity = motion.velocity + motion.gravityForce * motion.inverseMass * seconds;
    btTransform pose;
    btTransformUtil::integrateTransform(motion.pose, motion.velocity, still, seconds, pose);
    motion.pose = pose;
    FollowBarePose(*slot);
  }
}

std::vector<std::pair<btCollisionObject*, btCollisionObject*>> DebrisFlight::TouchingTriggers(
    const btDbvtBroadphase& broadphase) const {
  std::vector<std::pair<btCollisionObject*, btCollisionObject*>> touching;
  btNodeStack stack;
  for (const Flown& flown : flown_) {
    btRigidBody& body = *flown.body;
    ForEachProxyIn(broadphase, BoxOf(body, kBroadphaseMargin), stack, [&](btCollisionObject& other) {
      if (IsTrigger(other) && ColliderSlotOf(other) && OwnerOf(other) != OwnerOf(body))
        touching.emplace_back(&other, &body);
    });
  }
  for (const BodySlot* slot : bare_)
    for (ColliderSlot* solid : slot->solids) {
      btVector3 low, high;
      solid->shape->getAabb(solid->own->getWorldTransform(), low, high);
      const btVector3 grow(kBroadphaseMargin, kBroadphaseMargin, kBroadphaseMargin);
      ForEachProxyIn(broadphase, btDbvtVolume::FromMM(low - grow, high + grow), stack, [&](btCollisionObject& other) {
        if (IsTrigger(other) && ColliderSlotOf(other) && OwnerOf(other) != &slot->object)
          touching.emplace_back(&other, solid->own.get());
      });
    }
  return touching;
}

}  // namespace engine
