#include "engine/physics/OverlapScan.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine {

namespace {

// The deepest contact found with each part of `other`: part -1 is a plain shape, part i the
// i-th child of a body's compound.
struct DeepestContacts : btCollisionWorld::ContactResultCallback {
  explicit DeepestContacts(const btCollisionObject& other) : other(other) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper*, int, int indexB) override {
    const int part = a->getCollisionObject() == &other ? indexA : indexB;
    auto it = std::find_if(parts.begin(), parts.end(), [part](const auto& entry) { return entry.first == part; });
    if (it == parts.end())
      parts.emplace_back(part, point.getDistance());
    else
      it->second = std::min(it->second, point.getDistance());
    return 0;
  }

  const btCollisionObject& other;
  std::vector<std::pair<int, btScalar>> parts;
};

ColliderPair Ordered(uint64_t a, uint64_t b) { return a < b ? ColliderPair(a, b) : ColliderPair(b, a); }

}  // namespace

std::vector<ColliderPair> ScanOverlaps(BulletWorld& bullet, const std::map<uint64_t, ColliderSlot*>& triggers,
                                       float depth) {
  std::vector<ColliderPair> overlaps;
  for (const auto& [serial, trigger] : triggers) {
    auto* ghost = btGhostObject::upcast(trigger->own.get());
    if (!ghost) continue;
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject& other = *ghost->getOverlappingObject(i);
      const ColliderSlot* plain = ColliderSlotOf(other);
      // Two triggers see each other: measure the pair once, from the older one.
      if (plain && plain->collider.IsTrigger() && plain->serial < serial) continue;
      DeepestContacts contacts(other);
      bullet.World().contactPairTest(ghost, &other, contacts);
      for (const auto& [part, distance] : contacts.parts) {
        if (distance >= -depth) continue;
        if (plain) {
          overlaps.push_back(Ordered(serial, plain->serial));
        } else if (const BodySlot* body = BodySlotOf(other); body && part >= 0 && part < int(body->solids.size())) {
          overlaps.push_back(Ordered(serial, body->solids[size_t(part)]->serial));
        }
      }
    }
  }
  return overlaps;
}

}  // namespace engine
