#pragma once
// Internal to the physics module: debris that flies outside Bullet's dynamics world.
//
// A piece of debris (a dynamic body with collidesWithBodies off) that nothing solid is near has
// nothing to collide with: Bullet would only integrate it, at the cost of a full rigid body in
// every stage of its step, which for a loss's thousands of pieces is most of a frame. The flight
// integrates such bodies itself, in Bullet's order and with Bullet's own functions (gravity, then
// the pose from the new velocities), so that a piece moves exactly as it would in the world.
//  - Before each step, a flown body whose box, grown by this step's motion, meets something it
//    could collide with (a solid fixed collider, or a body with solid colliders that is not
//    debris) lands: it leaves the flight for the world, for good, before that step.
//  - A flown body has no broadphase proxy; triggers find it through TouchingTriggers.
//  - It is never put to sleep.
// A body made as debris on an object of fixed solid colliders (a loss makes thousands at once)
// flies bare: without a rigid body or compound, its colliders' own fixed objects, out of the
// broadphase, following its pose. Made only for the pieces that land, the rigid bodies no longer
// cost the loss their memory, written for the first time. A bare body never turns (it is pushed
// through its centre only), and lands as a rigid body in the flight, then in the world.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <utility>
#include <vector>

class btCollisionObject;

namespace engine {

struct BodySlot;

class DebrisFlight {
 public:
  struct Flown {
    btRigidBody* body;
    int group;  // its collision filter group, for when it lands
  };

  // Whether `body` may fly: debris, now.
  static bool MayFly(const btRigidBody& body);

  // `body` must be outside the world, and stays there until it lands or is removed.
  void Add(btRigidBody& body, int group, const btVector3& gravity);
  bool Remove(btRigidBody& body);  // false when it was not flying
  bool Flies(const btRigidBody& body) const;
  const std::vector<Flown>& Flying() const { return flown_; }

  // `slot.bare` must be set, and its colliders' own objects out of the broadphase.
  void AddBare(BodySlot& slot);
  bool RemoveBare(BodySlot& slot);  // false when it was not flying bare
  const std::vector<BodySlot*>& FlyingBare() const { return bare_; }

  // Takes out of the flight, in flight order, the bodies that must be in the world for the next
  // step of `seconds`: those no longer debris and those about to meet something solid.
  std::vector<Flown> TakeLanding(const btDbvtBroadphase& broadphase, btScalar seconds);
  // The same for bare bodies, which need a rigid body first.
  std::vector<BodySlot*> TakeBareLanding(const btDbvtBroadphase& broadphase, btScalar seconds);
  // One step of `seconds` for every flown body.
  void Fly(btScalar seconds);
  // Every (trigger, flown body or bare collider) pair whose broadphase boxes meet, for the exact
  // overlap tests.
  std::vector<std::pair<btCollisionObject*, btCollisionObject*>> TouchingTriggers(
      const btDbvtBroadphase& broadphase) const;

 private:
  // In the order they took off; a removal moves the last one into the gap.
  std::vector<Flown> flown_;
  std::vector<BodySlot*> bare_;  // the same for bare bodies
};

}  // namespace engine
