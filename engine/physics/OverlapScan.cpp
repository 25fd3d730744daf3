#include "engine/physics/OverlapScan.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <algorithm>
#include <optional>

#include "engine/physics/BoxPairBounds.h"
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

namespace {

// The exact test of one pair: the collider pairs of `ghost` (serial `serial`) and `other` that go
// into each other deeper than `depth`.
std::vector<ColliderPair> TestPair(BulletWorld& bullet, btGhostObject& ghost, uint64_t serial, btCollisionObject& other,
                                   float depth) {
  std::vector<ColliderPair> overlaps;
  const ColliderSlot* plain = ColliderSlotOf(other);
  if (plain && ghost.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
      other.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // A spinning pickup among its neighbours is measured every step: most of its pairs are
    // answered here without the exact test.
    const std::optional<bool> certain = BoxesInterpenetrate(
        *static_cast<const btBoxShape*>(ghost.getCollisionShape()), ghost.getWorldTransform(),
        *static_cast<const btBoxShape*>(other.getCollisionShape()), other.getWorldTransform(), depth);
    if (certain) {
      if (*certain) overlaps.push_back(Ordered(serial, plain->serial));
      return overlaps;
    }
  }
  DeepestContacts contacts(other);
  bullet.World().contactPairTest(&ghost, &other, contacts);
  for (const auto& [part, distance] : contacts.parts) {
    if (distance >= -depth) continue;
    if (plain) {
      overlaps.push_back(Ordered(serial, plain->serial));
    } else if (const BodySlot* body = BodySlotOf(other); body && part >= 0 && part < int(body->solids.size())) {
      overlaps.push_back(Ordered(serial, body->solids[size_t(part)]->serial));
    }
  }
  return overlaps;
}

bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

// Keeps the answers of one scan and what they found.
class Scan {
 public:
  Scan(BulletWorld& bullet, float depth, OverlapAnswers& previous)
      : bullet_(bullet), depth_(depth), previous_(previous) {}

  // Measures `ghost` (collider `trigger`) against `other`, or takes the last scan's answer when
  // neither moved nor changed shape since.
  void Measure(btGhostObject& ghost, const ColliderSlot& trigger, btCollisionObject& other) {
    const ColliderSlot* plain = ColliderSlotOf(other);
    const BodySlot* body = plain ? nullptr : BodySlotOf(other);
    const uint64_t otherShape = plain ? plain->shapeIdentity : body->compoundIdentity;
    const std::pair<uint64_t, uint64_t> key(trigger.serial, plain ? plain->serial : body->serial);
    auto known = previous_.find(key);
    const bool still = known != previous_.end() && known->second.triggerShape == trigger.shapeIdentity &&
                       known->second.otherShape == otherShape &&
                       SamePose(known->second.triggerPose, ghost.getWorldTransform()) &&
                       SamePose(known->second.otherPose, other.getWorldTransform());
    OverlapAnswer answer =
        still ? std::move(known->second)
              : OverlapAnswer{ghost.getWorldTransform(), other.getWorldTransform(), trigger.shapeIdentity, otherShape,
                              TestPair(bullet_, ghost, trigger.serial, other, depth_)};
    overlaps_.insert(overlaps_.end(), answer.overlaps.begin(), answer.overlaps.end());
    kept_.insert_or_assign(key, std::move(answer));
  }

  std::vector<ColliderPair> Finish() {
    previous_.swap(kept_);
    return std::move(overlaps_);
  }

 private:
  BulletWorld& bullet_;
  float depth_;
  OverlapAnswers& previous_;
  OverlapAnswers kept_;
  std::vector<ColliderPair> overlaps_;
};

}  // namespace

std::vector<ColliderPair> ScanOverlaps(BulletWorld& bullet, const std::map<uint64_t, ColliderSlot*>& triggers,
                                       float depth, OverlapAnswers& answers) {
  Scan scan(bullet, depth, answers);
  for (const auto& [serial, trigger] : triggers) {
    auto* ghost = btGhostObject::upcast(trigger->own.get());
    if (!ghost) continue;
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject& other = *ghost->getOverlappingObject(i);
      const ColliderSlot* plain = ColliderSlotOf(other);
      // Two triggers see each other: measure the pair once, from the older one.
      if (plain && plain->collider.IsTrigger() && plain->serial < serial) continue;
      if (plain || BodySlotOf(other)) scan.Measure(*ghost, *trigger, other);
    }
  }
  for (const auto& [trigger, debris] : bullet.FlownDebrisAtTriggers())
    if (auto* ghost = btGhostObject::upcast(trigger)) scan.Measure(*ghost, *ColliderSlotOf(*ghost), *debris);
  return scan.Finish();
}

}  // namespace engine
