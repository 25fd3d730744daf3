#pragma once
// Internal to the physics module: the Bullet dynamics world and the rules it collides by.
//  - Everything collides with everything, except the Bullet objects of one scene object with
//    each other, pairs in which neither side is a trigger or a dynamic body (nothing there
//    could move or be reported), and two dynamic bodies that both have collidesWithBodies off.
//  - Trigger pairs are found by the broadphase only; their overlap is measured after the step
//    (see OverlapScan), so the narrowphase skips them.
//  - The broadphase pairs an object as soon as its AABB is set (updateSingleAabb), not only in
//    the step: objects moved between steps are paired in time for rays and trigger overlaps.
//  - Debris with nothing solid near it flies outside the dynamics world (see DebrisFlight).
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/DebrisFlight.h"
#include "engine/physics/FixedSet.h"

namespace engine {

class BulletWorld {
 public:
  explicit BulletWorld(btVector3 gravity);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& World() { return *world_; }

  // `group` is the collision filter group (1 << layer); every object collides with all groups.
  // A plain collision object (fixed, or a trigger) goes into the broadphase only, not into the
  // world's object list.
  void Add(btCollisionObject& object, int group);
  // A body waits outside the world until the next step, so that bodies made together (a loss
  // turns every placed cube into one) enter after the fixed colliders they replace have left,
  // instead of each pairing with its still fixed neighbours first. Debris takes off instead.
  void Add(btRigidBody& body, int group);
  // A body that flies bare (see DebrisFlight); its colliders' own objects must be out already.
  void AddBare(BodySlot& slot) { flight_.AddBare(slot); }
  bool RemoveBare(BodySlot& slot) { return flight_.RemoveBare(slot); }
  const std::vector<BodySlot*>& BareDebris() const { return flight_.FlyingBare(); }
  // One step of `seconds`: bare bodies about to meet something solid get their rigid bodies from
  // `land` (which adds them), the waiting bodies enter (debris into the flight), flown debris that
  // is about to meet something solid lands in the world, then the world and the flight step.
  // With no dynamic body in the world nothing there can move, touch or fall asleep (moves by
  // code teleport, so kinematic bodies have no velocity), so Bullet's step is skipped and only
  // the broadphase's pairs are kept up as a step would.
  void Step(btScalar seconds, const std::function<void(BodySlot&)>& land);
  // Also for rigid bodies: waiting, flying or in the world. A fixed object meets nothing from now
  // on; its proxy leaves the broadphase with the others at the next step.
  void Remove(btCollisionObject& object);
  // The broadphase bounds of an object moved by code; nothing for a body still waiting.
  void UpdateBounds(btCollisionObject& object);
  bool Flies(const btRigidBody& body) const { return flight_.Flies(body); }
  const std::vector<DebrisFlight::Flown>& FlownDebris() const { return flight_.Flying(); }
  // Every (trigger, flown debris) pair whose broadphase boxes meet: the triggers' own overlap
  // lists hold only what is in the broadphase.
  std::vector<std::pair<btCollisionObject*, btCollisionObject*>> FlownDebrisAtTriggers() const {
    return flight_.TouchingTriggers(*broadphase_);
  }
  // A number no shape of this world had before: starts at 1, one up per call.
  uint64_t NewShapeIdentity() { return ++shapeIdentities_; }

 private:
  struct PairFilter;
  void AddWaitingBodies();  // in the order they were added
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btOverlappingPairCache> pairs_;  // the broadphase's, kept by us
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlappingPairCallback> ghostPairs_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;     // it goes first, while the rest still exists
  std::vector<std::pair<btRigidBody*, int>> waiting_;  // bodies and their groups, not yet in world_
  size_t dynamicBodies_ = 0;                           // in world_
  DebrisFlight flight_;
  RetiredProxies retired_;        // fixed objects taken out: their proxies leave the tree together
  uint64_t shapeIdentities_ = 0;  // the last one handed out
};

}  // namespace engine
