#include "engine/physics/DebrisFlight.h"

#include <algorithm>

#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine {

namespace {

// Beyond the distance at which Bullet starts making contact points (its contact breaking
// threshold, 0.02), so that a body lands before the world would have touched anything with it.
constexpr btScalar kLandingMargin = 0.1f;

// Bullet grows every body's broadphase box by this much; a flown body is met as it would be.
constexpr btScalar kBroadphaseMargin = 0.02f;

// Whether a collision between `other` and the flown `body` could make contacts.
bool CouldTouch(const btCollisionObject& other, const btRigidBody& body) {
  if (OwnerOf(other) == OwnerOf(body) || IsTrigger(other) || DebrisPair(other, body)) return false;
  if (const BodySlot* slot = BodySlotOf(other)) return !slot->solids.empty();
  return true;
}

btDbvtVolume BoxOf(const btRigidBody& body, btScalar grownBy) {
  btVector3 low, high;
  body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
  const btVector3 grow(grownBy, grownBy, grownBy);
  return btDbvtVolume::FromMM(low - grow, high + grow);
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
}

std::vector<std::pair<btCollisionObject*, btRigidBody*>> DebrisFlight::TouchingTriggers(
    const btDbvtBroadphase& broadphase) const {
  std::vector<std::pair<btCollisionObject*, btRigidBody*>> touching;
  btNodeStack stack;
  for (const Flown& flown : flown_) {
    btRigidBody& body = *flown.body;
    ForEachProxyIn(broadphase, BoxOf(body, kBroadphaseMargin), stack, [&](btCollisionObject& other) {
      if (IsTrigger(other) && ColliderSlotOf(other) && OwnerOf(other) != OwnerOf(body))
        touching.emplace_back(&other, &body);
    });
  }
  return touching;
}

}  // namespace engine
